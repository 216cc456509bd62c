// What the two executables a school hands out carry for Windows and its users: the program's icon
// in every size drawn, also on ege-physics.exe's windows, their names and version as the files'
// properties show them, and the manifest, which has ege-physics.exe lay its windows out at the
// system's scale.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win32/win32_form.h"
#include "platform/win32/win32_toolkit.h"
#include "platform/windows/wide.h"
#include "tests/support/row_name.h"
#include "tests/support/scripted_prompts.h"

namespace {

// The resource number of the program's icon group, used both to read the group and to load the
// icon at a given size.
constexpr WORD ProgramIcon = 1;

struct Program {
    const char* name;  ///< The row's name: the file's, without ".exe".
    // The executable's path, given at build time.
    const char* path;
    // The text expected as the file's description.
    const wchar_t* description;
};

// One row per executable; each TEST_P below runs once for each.
const Program programs[] = {
    {"ege_physics", EGE_EXECUTABLE, L"Подготовка к ЕГЭ по физике. Часть А."},
    {"ege_results", EGE_RESULTS_EXECUTABLE, L"Итоги класса"},
};

// An executable loaded for its resources only.
class Resources {
  public:
    // Loading as a data file and image resource maps the file for resource lookups without running
    // its code; on failure module_ is null, which SetUp reports.
    explicit Resources(const std::wstring& path)
        : module_(LoadLibraryExW(path.c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
    ~Resources() {
        if (module_ != nullptr) {
            FreeLibrary(module_);
        }
    }
    // Copying is deleted because two copies would free the same module twice.
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    HMODULE module() const { return module_; }

    // The bytes of a resource of the executable; empty when it has none.
    std::string resource(LPCWSTR type, WORD id) const {
        // Each step runs only when the one before succeeded, so any missing resource yields an
        // empty string; the bytes are copied out with SizeofResource giving the length.
        HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(id), type);
        HGLOBAL loaded = found != nullptr ? LoadResource(module_, found) : nullptr;
        const auto* bytes = static_cast<const char*>(loaded ? LockResource(loaded) : nullptr);
        return bytes != nullptr ? std::string(bytes, SizeofResource(module_, found))
                                : std::string();
    }

  private:
    HMODULE module_;
};

class Executable : public testing::TestWithParam<Program> {
  protected:
    // The load is checked here because the member is built before SetUp runs and cannot assert
    // itself.
    void SetUp() override { ASSERT_NE(resources.module(), nullptr) << GetParam().path; }
    // Static so it can initialize the resources member; GetParam is itself static in
    // TestWithParam.
    static std::wstring path() { return platform::widen(GetParam().path); }

    Resources resources{path()};
};

// An icon's pixels as 0xAARRGGBB, top-down.
std::vector<std::uint32_t> pixelsOf(HICON icon, int size) {
    // GetIconInfo hands back copies of the colour and mask bitmaps, which are deleted below.
    ICONINFO info{};
    if (icon == nullptr || !GetIconInfo(icon, &info)) {
        return {};
    }
    BITMAPINFO format{};
    // A negative height asks for top-down rows; 32 bits in BI_RGB lay each pixel out as B, G, R,
    // A, which a little-endian 32-bit read sees as 0xAARRGGBB.
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB};
    // One value per pixel: a size of 32 holds 1024.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size * size));
    HDC dc = GetDC(nullptr);
    // The result is not checked, so rows that are not filled stay zero.
    GetDIBits(dc, info.hbmColor, 0, static_cast<UINT>(size), pixels.data(), &format,
              DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return pixels;
}

TEST_P(Executable, CarriesTheProgramsIconInEverySizeDrawn) {
    // The icon group: a count, then 14 bytes for each picture, its width first (0 for 256).
    const std::string group = resources.resource(RT_GROUP_ICON, ProgramIcon);
    // The header is 6 bytes (reserved, type, count); the count's low byte is at offset 4.
    ASSERT_GE(group.size(), 6u);
    const int count = static_cast<unsigned char>(group[4]);
    // Seven pictures make 6 + 14 × 7 = 104 bytes.
    ASSERT_EQ(group.size(), 6u + 14u * static_cast<unsigned>(count));
    std::vector<int> widths;
    for (int i = 0; i < count; ++i) {
        const int width = static_cast<unsigned char>(group[6 + 14 * i]);
        widths.push_back(width == 0 ? 256 : width);
    }
    // The sizes are compared in the order the group stores them.
    EXPECT_EQ(widths, (std::vector<int>{16, 24, 32, 48, 64, 128, 256}));
}

TEST(ProgramWindows, CarryTheProgramsIcon) {
    // The executable's own icon gives the expected pixels.
    const Resources program(platform::widen(EGE_EXECUTABLE));
    testsupport::ScriptedPrompts prompts;
    platform::win32::Win32Toolkit toolkit;
    // The prompts are declared before the toolkit, so they outlive it.
    toolkit.setPrompts(prompts);
    const std::unique_ptr<platform::Form> form =
        toolkit.createForm({"Form2", "Подготовка к ЕГЭ по физике. Часть А.", 100, 100});
    // The reference dynamic_cast throws std::bad_cast if the form is not a Win32Form.
    HWND window = dynamic_cast<platform::win32::Win32Form&>(*form).window();
    // The small class icon is compared at the small icon's metric and the large one at the large
    // icon's metric.
    for (const auto& [slot, metric] :
         {std::pair{GCLP_HICONSM, SM_CXSMICON}, std::pair{GCLP_HICON, SM_CXICON}}) {
        const int size = GetSystemMetrics(metric);
        auto* own = static_cast<HICON>(
            LoadImageW(program.module(), MAKEINTRESOURCEW(ProgramIcon), IMAGE_ICON, size, size, 0));
        const std::vector<std::uint32_t> expected = pixelsOf(own, size);
        DestroyIcon(own);
        ASSERT_FALSE(expected.empty()) << size;
        // Both icons are read back at the same size, so equal vectors mean the same picture pixel
        // for pixel.
        EXPECT_EQ(pixelsOf(reinterpret_cast<HICON>(GetClassLongPtrW(window, slot)), size), expected)
            << size << " px";
    }
}

// A string of the version resource's Russian Unicode block.
std::wstring versionString(const std::vector<char>& info, const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    // 0419 is the Russian language and 04B0 is code page 1200, Unicode.
    const std::wstring key = std::wstring(L"\\StringFileInfo\\041904B0\\") + name;
    if (!VerQueryValueW(info.data(), key.c_str(), &value, &length) || length == 0) {
        return {};
    }
    // For a string value the length counts characters including the terminating NUL, hence the
    // minus one.
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

// Where no author is set, the copyright names the product: nobody stands in for an author.
std::wstring expectedCopyright() {
    const std::string holder =
        std::string(EGE_AUTHOR_NAME).empty() ? "Подготовка к ЕГЭ по физике" : EGE_AUTHOR_NAME;
    // For example, "© " + holder + ", " + EGE_AUTHOR_YEAR, widened.
    return platform::widen("© " + holder + ", " + EGE_AUTHOR_YEAR);
}

TEST_P(Executable, NamesTheProgramAndItsVersionInItsProperties) {
    DWORD unused = 0;
    // A size of 0 means the file has no version information, leaving the vector empty for the
    // assertion below.
    std::vector<char> info(GetFileVersionInfoSizeW(path().c_str(), &unused));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(
        GetFileVersionInfoW(path().c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
    EXPECT_EQ(versionString(info, L"ProductName"), L"Подготовка к ЕГЭ по физике");
    EXPECT_EQ(versionString(info, L"FileDescription"), GetParam().description);
    EXPECT_EQ(versionString(info, L"FileVersion"), platform::widen(EGE_VERSION));
    // Both slashes count as separators; with neither, find_last_of gives npos and npos + 1 wraps
    // to 0, keeping the whole path.
    const std::wstring file = path().substr(path().find_last_of(L"\\/") + 1);
    EXPECT_EQ(versionString(info, L"OriginalFilename"), file);
    EXPECT_EQ(versionString(info, L"LegalCopyright"), expectedCopyright());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The root query "\\" gives the fixed, numeric part of the version.
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    // Only major.minor.build are compared: 0x00010002 and 0x00030000 give "1.2.3", and the low
    // word of dwFileVersionLS is ignored.
    const std::string version = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(HIWORD(fixed->dwFileVersionLS));
    EXPECT_EQ(version, EGE_VERSION);
}

TEST_P(Executable, ItsManifestNamesTheSupportedWindowsAndAsksForNoElevation) {
    const std::string manifest = resources.resource(RT_MANIFEST, 1);
    ASSERT_FALSE(manifest.empty());
    for (const char* windows : {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",     // 7
                                "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",     // 8
                                "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",     // 8.1
                                "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) {  // 10 and 11
        // The match is exact, quotes and self-closing form included, so differently spaced markup
        // would fail.
        EXPECT_NE(manifest.find(std::string("<supportedOS Id=\"") + windows + "\"/>"),
                  std::string::npos)
            << windows;
    }
    // asInvoker runs the program with the caller's rights, asking for no elevation.
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
    // Only the element's presence is checked, not its value.
    EXPECT_NE(manifest.find("<dpiAware"), std::string::npos) << "laid out at the system's scale";
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
              std::string::npos)
        << "the controls' current look";
}

// Each row runs every TEST_P above, named through RowName.
INSTANTIATE_TEST_SUITE_P(Programs, Executable, testing::ValuesIn(programs), RowName());

// What a program writes on its standard output, run to its end.
std::string outputOf(std::wstring commandLine) {
    // The pipe's handles are made inheritable so the child receives the writing end.
    SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
    HANDLE reading = nullptr;
    HANDLE writing = nullptr;
    if (!CreatePipe(&reading, &writing, &inherited, 0)) {
        return {};
    }
    // The reading end is kept from the child, so only this process holds it.
    SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{sizeof(startup)};
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writing;
    // The child's errors go straight to this process's error stream.
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    // The command line is taken by value because CreateProcessW may write into its buffer.
    const BOOL started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
    // The parent's copy of the writing end is closed so that ReadFile sees the pipe end once the
    // child exits; holding it would block the loop forever.
    CloseHandle(writing);
    std::string output;
    char buffer[4096];
    DWORD got = 0;
    // ReadFile fails or returns 0 bytes once the child's end is closed, ending the loop; nothing
    // is read if the child never started.
    while (started && ReadFile(reading, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        output.append(buffer, got);
    }
    CloseHandle(reading);
    if (started) {
        // The wait comes after reading, so a child with a full pipe buffer is never stuck waiting
        // for this process.
        WaitForSingleObject(process.hProcess, INFINITE);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    return output;
}

// The system's scale for the programs started while it lives, as the display settings set it.
class SystemScale {
  public:
    explicit SystemScale(DWORD dotsPerInch) {
        // Return codes are not checked; if the key cannot be opened, key_ stays null and the later
        // calls fail.
        RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                        KEY_SET_VALUE | KEY_QUERY_VALUE, nullptr, &key_, nullptr);
        DWORD size = sizeof(previous_);
        // On success the previous scale is kept for the destructor; otherwise the value is treated
        // as absent.
        hadValue_ = RegQueryValueExW(key_, L"LogPixels", nullptr, nullptr,
                                     reinterpret_cast<BYTE*>(&previous_), &size) == ERROR_SUCCESS;
        set(dotsPerInch);
    }
    SystemScale(const SystemScale&) = delete;
    SystemScale& operator=(const SystemScale&) = delete;
    // Restoring the old value, or removing one that was not there, leaves the scale as it was for
    // later tests.
    ~SystemScale() {
        if (hadValue_) {
            set(previous_);
        } else {
            RegDeleteValueW(key_, L"LogPixels");
        }
        RegCloseKey(key_);
    }

  private:
    void set(DWORD dotsPerInch) {
        RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD,
                       reinterpret_cast<const BYTE*>(&dotsPerInch), sizeof(dotsPerInch));
    }

    HKEY key_ = nullptr;
    // 96 dots per inch is 100 %.
    DWORD previous_ = 96;
    bool hadValue_ = false;
};

struct Place {
    int x = 0, y = 0, w = 0, h = 0;
};

// The place of an item in what a design-places program prints.
Place placeIn(const std::string& places, const std::string& form, const std::string& item) {
    std::istringstream lines(places);
    std::string name;
    std::string control;
    Place place;
    // Each record is six whitespace-separated fields: form, control, x, y, width, height; reading
    // stops at the first record that does not parse.
    while (lines >> name >> control >> place.x >> place.y >> place.w >> place.h) {
        if (name == form && control == item) {
            return place;
        }
    }
    // A missing item records a failure and returns a zero place, so the test goes on to its
    // remaining checks.
    ADD_FAILURE() << "no " << form << " " << item;
    return {};
}

TEST(Scale, AtASystemScaleOf150PercentTheProgramLaysItsWindowsOutOneAndAHalfTimesAsLarge) {
    // 144 dots per inch is 150 % of 96.
    const SystemScale scale(144);
    const std::string places = outputOf(platform::widen(EGE_DESIGN_PLACES));
    // The welcome window, which fits the test screen at this scale too.
    const Place client = placeIn(places, "Form2", "client");
    // 645 × 1.5 = 967.5, expected as 968: halves round up here.
    EXPECT_EQ(client.w, 968);                                // 645 x 1.5
    EXPECT_EQ(client.h, 909);                                // 606 x 1.5
    const Place next = placeIn(places, "Form2", "Button1");  // at (520, 577), 113 x 17
    // Positions are compared relative to the client area: 520 × 1.5 = 780, 577 × 1.5 = 865.5 →
    // 866, 113 × 1.5 = 169.5 → 170, 17 × 1.5 = 25.5 → 26.
    EXPECT_EQ(next.x - client.x, 780);
    EXPECT_EQ(next.y - client.y, 866);
    EXPECT_EQ(next.w, 170);
    EXPECT_EQ(next.h, 26);
}

}  // namespace
