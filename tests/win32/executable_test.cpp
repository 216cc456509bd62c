// What ege-physics.exe carries for Windows and its users: its icon in every size drawn, also on
// its windows, its version as the file's properties show it, and its manifest.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/win32_form.h"
#include "platform/win32/win32_toolkit.h"
#include "platform/windows/wide.h"
#include "tests/support/scripted_prompts.h"

namespace {

constexpr WORD ProgramIcon = 1;

// ege-physics.exe loaded for its resources only.
class Executable : public testing::Test {
  protected:
    void SetUp() override {
        module = LoadLibraryExW(path().c_str(), nullptr,
                                LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module, nullptr) << EGE_EXECUTABLE;
    }
    void TearDown() override {
        if (module != nullptr) {
            FreeLibrary(module);
        }
    }
    static std::wstring path() { return platform::widen(EGE_EXECUTABLE); }

    // The bytes of a resource of the executable; empty when it has none.
    std::string resource(LPCWSTR type, WORD id) const {
        HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
        HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
        const auto* bytes = static_cast<const char*>(loaded ? LockResource(loaded) : nullptr);
        return bytes != nullptr ? std::string(bytes, SizeofResource(module, found)) : std::string();
    }

    HMODULE module = nullptr;
};

// An icon's pixels as 0xAARRGGBB, top-down.
std::vector<std::uint32_t> pixelsOf(HICON icon, int size) {
    ICONINFO info{};
    if (icon == nullptr || !GetIconInfo(icon, &info)) {
        return {};
    }
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size * size));
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, info.hbmColor, 0, static_cast<UINT>(size), pixels.data(), &format,
              DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return pixels;
}

TEST_F(Executable, CarriesItsIconInEverySizeDrawn) {
    // The icon group: a count, then 14 bytes for each picture, its width first (0 for 256).
    const std::string group = resource(RT_GROUP_ICON, ProgramIcon);
    ASSERT_GE(group.size(), 6u);
    const int count = static_cast<unsigned char>(group[4]);
    ASSERT_EQ(group.size(), 6u + 14u * static_cast<unsigned>(count));
    std::vector<int> widths;
    for (int i = 0; i < count; ++i) {
        const int width = static_cast<unsigned char>(group[6 + 14 * i]);
        widths.push_back(width == 0 ? 256 : width);
    }
    EXPECT_EQ(widths, (std::vector<int>{16, 24, 32, 48, 64, 128, 256}));
}

TEST_F(Executable, TheWindowsCarryItsIcon) {
    testsupport::ScriptedPrompts prompts;
    platform::win32::Win32Toolkit toolkit;
    toolkit.setPrompts(prompts);
    const std::unique_ptr<platform::Form> form =
        toolkit.createForm({"Form2", "Подготовка к ЕГЭ по физике. Часть А.", 100, 100});
    HWND window = dynamic_cast<platform::win32::Win32Form&>(*form).window();
    for (const auto& [slot, metric] :
         {std::pair{GCLP_HICONSM, SM_CXSMICON}, std::pair{GCLP_HICON, SM_CXICON}}) {
        const int size = GetSystemMetrics(metric);
        auto* own = static_cast<HICON>(
            LoadImageW(module, MAKEINTRESOURCEW(ProgramIcon), IMAGE_ICON, size, size, 0));
        const std::vector<std::uint32_t> expected = pixelsOf(own, size);
        DestroyIcon(own);
        ASSERT_FALSE(expected.empty()) << size;
        EXPECT_EQ(pixelsOf(reinterpret_cast<HICON>(GetClassLongPtrW(window, slot)), size), expected)
            << size << " px";
    }
}

// A string of the version resource's Russian Unicode block.
std::wstring versionString(const std::vector<char>& info, const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\041904B0\\") + name;
    if (!VerQueryValueW(info.data(), key.c_str(), &value, &length) || length == 0) {
        return {};
    }
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

TEST_F(Executable, NamesTheProgramAndItsVersionInItsProperties) {
    const std::wstring file = path();
    DWORD unused = 0;
    std::vector<char> info(GetFileVersionInfoSizeW(file.c_str(), &unused));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(GetFileVersionInfoW(file.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
    EXPECT_EQ(versionString(info, L"ProductName"), L"Подготовка к ЕГЭ по физике");
    EXPECT_EQ(versionString(info, L"FileDescription"), L"Подготовка к ЕГЭ по физике. Часть А.");
    EXPECT_EQ(versionString(info, L"FileVersion"), platform::widen(EGE_VERSION));
    EXPECT_EQ(versionString(info, L"OriginalFilename"), L"ege-physics.exe");
    EXPECT_FALSE(versionString(info, L"LegalCopyright").empty());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    const std::string version = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(HIWORD(fixed->dwFileVersionLS));
    EXPECT_EQ(version, EGE_VERSION);
}

TEST_F(Executable, ItsManifestNamesTheSupportedWindowsAndAsksForNoElevation) {
    const std::string manifest = resource(RT_MANIFEST, 1);
    ASSERT_FALSE(manifest.empty());
    for (const char* windows : {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",     // 7
                                "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",     // 8
                                "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",     // 8.1
                                "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) {  // 10 and 11
        EXPECT_NE(manifest.find(std::string("<supportedOS Id=\"") + windows + "\"/>"),
                  std::string::npos)
            << windows;
    }
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
}

}  // namespace
