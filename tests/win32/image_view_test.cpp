// Image views over the Windows API, drawn as WM_PRINTCLIENT draws them: what shows through a
// transparent picture, how a picture is shrunk or stretched, the bank's compressed pictures drawn
// as their bitmaps are, and damaged data left undrawn.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "data/bank.h"
#include "data/picture_views.h"
#include "data/question_table.h"
#include "platform/win32/win32_control.h"
#include "platform/win32/win32_form.h"
#include "platform/win32/win32_toolkit.h"
#include "tests/support/bitmap_file.h"
#include "tests/support/scripted_prompts.h"

namespace {

using platform::ControlDesign;
using platform::Picture;
using platform::PictureFormat;

// NearKey differs from Key only by one in red. Only an exact match with the key colour is
// see-through.
constexpr COLORREF Key = RGB(255, 255, 255);
constexpr COLORREF NearKey = RGB(254, 255, 255);
constexpr COLORREF Ink = RGB(0, 0, 0);
constexpr COLORREF Red = RGB(200, 0, 0);

// A bitmap file of the given top-down pixels.
std::vector<unsigned char> bitmapFile(int width, int height, const std::vector<COLORREF>& pixels) {
    std::vector<std::uint32_t> rgb;
    for (const COLORREF pixel : pixels) {
        // COLORREF keeps red in its low byte. The pixel is repacked as 0x00RRGGBB for
        // testsupport::bitmapFile, so Red, RGB(200, 0, 0), becomes 0x00C80000.
        rgb.push_back(std::uint32_t{GetRValue(pixel)} << 16 | std::uint32_t{GetGValue(pixel)} << 8 |
                      GetBValue(pixel));
    }
    return testsupport::bitmapFile(width, height, rgb);
}

Picture bitmap(const std::vector<unsigned char>& bytes, bool transparent, bool stretch = false) {
    // The stretch flag comes before the transparent flag in the Picture, the reverse of this
    // function's parameters.
    return {PictureFormat::Bitmap, bytes, stretch, transparent};
}

COLORREF background() {
    return GetSysColor(COLOR_BTNFACE);
}

class ImageViewTest : public testing::Test {
  protected:
    ImageViewTest() { toolkit.setPrompts(prompts); }

    // A window with these views, the last one on top.
    void build(const std::vector<ControlDesign>& views) {
        // The 40 × 40 window is never shown. drawn() paints each view on request.
        platform::FormDesign design{"Form1", "Картинки", 40, 40};
        design.controls = views;
        form = toolkit.createForm(design);
    }
    ControlDesign view(const char* name, platform::Rect place, const Picture& picture) const {
        // The empty text, default font, visible flag and empty parent are passed as they are, and
        // the picture comes last.
        return {name, platform::ControlKind::Image, place, "", {}, true, "", picture};
    }
    // The top-down pixels the named view draws.
    std::vector<std::vector<COLORREF>> drawn(const char* name) const {
        HWND window = dynamic_cast<platform::win32::Win32Control&>(form->control(name)).window();
        RECT area;
        GetClientRect(window, &area);
        BITMAPINFO info{};
        // A negative height makes the DIB top-down, so row 0 is the top and rows[y][x] matches
        // what is on screen.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), area.right, -area.bottom, 1, 32, BI_RGB};
        void* bits = nullptr;
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP surface = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ previous = SelectObject(dc, surface);
        // The view paints its client area into the memory DC, as on WM_PAINT, without being
        // visible.
        SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        std::vector<std::vector<COLORREF>> rows(static_cast<std::size_t>(area.bottom));
        for (int y = 0; y < area.bottom; ++y) {
            for (int x = 0; x < area.right; ++x) {
                rows[static_cast<std::size_t>(y)].push_back(GetPixel(dc, x, y));
            }
        }
        // The surface is deselected before it is deleted, since a bitmap still selected into a DC
        // is not deleted.
        SelectObject(dc, previous);
        DeleteObject(surface);
        DeleteDC(dc);
        return rows;
    }

    testsupport::ScriptedPrompts prompts;
    platform::win32::Win32Toolkit toolkit;
    std::unique_ptr<platform::Form> form;
};

TEST_F(ImageViewTest, ExactlyTheBottomLeftColourShowsWhatLiesBeneathAndANearShadeDoesNot) {
    // The top-down rows are {Ink, NearKey, Key} and {Key, Ink, NearKey}. The bottom-left pixel is
    // Key, so every Key pixel shows the background and NearKey is drawn.
    const auto bytes = bitmapFile(3, 2, {Ink, NearKey, Key, Key, Ink, NearKey});
    build({view("Image1", {0, 0, 10, 10}, bitmap(bytes, true))});
    const auto shown = drawn("Image1");
    EXPECT_EQ(shown[0][0], Ink);
    EXPECT_EQ(shown[0][1], NearKey);
    EXPECT_EQ(shown[0][2], background());
    EXPECT_EQ(shown[1][0], background());
    EXPECT_EQ(shown[1][1], Ink);
    // An unstretched 3 × 2 picture leaves the rest of the 10 × 10 view showing the background.
    EXPECT_EQ(shown[5][5], background()) << "the view beyond its picture";
}

// Another test's picture in the same view, at another place: drawn as a view made with it draws.
TEST_F(ImageViewTest, TakesAnotherPictureAndPlace) {
    const auto red = bitmapFile(2, 2, std::vector<COLORREF>(4, Red));
    const auto print = bitmapFile(2, 2, {Ink, Key, Key, Key});
    build({view("Image1", {0, 0, 4, 4}, bitmap(red, false))});
    // The place fields are x, y, width and height, so the view is now six pixels high. The new
    // picture's bottom-left pixel is Key, which makes white see-through.
    form->control("Image1").setPicture(bitmap(print, true), {2, 2, 6, 6});
    const auto shown = drawn("Image1");
    ASSERT_EQ(shown.size(), 6u) << "its new size";
    EXPECT_EQ(shown[0][0], Ink);
    EXPECT_EQ(shown[0][1], background()) << "the see-through colour of the new picture";
    // The new picture covers only [0..1][0..1], so [3][3] must show no trace of the red one.
    EXPECT_EQ(shown[3][3], background()) << "nothing left of the picture before";
}

TEST_F(ImageViewTest, AnOpaqueBitmapDrawsItsKeyColourToo) {
    const auto bytes = bitmapFile(2, 1, {Key, Ink});
    build({view("Image1", {0, 0, 4, 4}, bitmap(bytes, false))});
    EXPECT_EQ(drawn("Image1")[0][0], Key);
}

TEST_F(ImageViewTest, AViewBeneathShowsThroughATransparentPicture) {
    const auto red = bitmapFile(4, 4, std::vector<COLORREF>(16, Red));
    const auto print = bitmapFile(2, 2, {Ink, Key, Key, Key});
    // The upper view sits at (1, 1) with a size of 3 × 3. Its Key pixels and its area beyond the 2
    // × 2 picture both show Image7's red, which covers the whole 4 × 4 beneath.
    build({view("Image7", {0, 0, 4, 4}, bitmap(red, false)),
           view("Imagedp8", {1, 1, 3, 3}, bitmap(print, true))});
    const auto shown = drawn("Imagedp8");
    EXPECT_EQ(shown[0][0], Ink);
    EXPECT_EQ(shown[0][1], Red);
    EXPECT_EQ(shown[1][1], Red);
    EXPECT_EQ(shown[2][2], Red) << "beyond the picture too";
}

TEST_F(ImageViewTest, ThePanelBeneathShowsWithItsBevel) {
    const auto key = bitmapFile(1, 1, {Key});
    // A 1 × 1 Key picture is wholly see-through, so the panel's bevel shows: highlight at the top
    // left and shadow at the bottom right.
    build({{"Panel1", platform::ControlKind::Panel, {0, 0, 10, 10}, ""},
           {"Image1",
            platform::ControlKind::Image,
            {0, 0, 10, 10},
            "",
            {},
            true,
            "Panel1",
            bitmap(key, true)}});
    const auto shown = drawn("Image1");
    EXPECT_EQ(shown[0][0], GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(shown[9][9], GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(shown[5][5], background());
}

TEST_F(ImageViewTest, ShrinksByWholePixelsWithTheAspectRatioKept) {
    // 8 × 4 pixels of distinct colours into a 4 × 4 view: drawn 4 × 2, every pixel unblended.
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Red is x × 30 and green is y × 60, so each source pixel is distinct. A drawn pixel
            // whose channels are not such multiples would be a blend.
            pixels.push_back(RGB(x * 30, y * 60, 7));
        }
    }
    const auto bytes = bitmapFile(8, 4, pixels);
    build({view("Image1", {0, 0, 4, 4}, bitmap(bytes, false))});
    const auto shown = drawn("Image1");
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            const COLORREF colour = shown[y][x];
            EXPECT_EQ(GetBValue(colour), 7) << x << "," << y;
            EXPECT_EQ(GetRValue(colour) % 30, 0) << x << "," << y;
            EXPECT_EQ(GetGValue(colour) % 60, 0) << x << "," << y;
        }
    }
    EXPECT_LT(GetRValue(shown[0][0]), GetRValue(shown[0][3])) << "left to right kept";
    EXPECT_LT(GetGValue(shown[0][0]), GetGValue(shown[1][0])) << "top to bottom kept";
    // The picture was drawn two rows high, so row 2 shows the background.
    EXPECT_EQ(shown[2][0], background());
}

TEST_F(ImageViewTest, StretchEnlargesASmallerPictureToTheView) {
    // A 2 × 1 picture stretched into a 10 × 10 view keeps its aspect ratio and becomes 10 × 5, so
    // columns 5 to 9 of row 4 are blue and row 5 is the background.
    const auto bytes = bitmapFile(2, 1, {Ink, RGB(0, 0, 255)});
    build({view("Image1", {0, 0, 10, 10}, bitmap(bytes, false, true))});
    const auto shown = drawn("Image1");
    EXPECT_EQ(shown[0][0], Ink);
    EXPECT_EQ(shown[4][9], RGB(0, 0, 255));
    EXPECT_EQ(shown[5][0], background());
}

// Every view of the bank draws from its compressed picture exactly the pixels, see-through ones
// included, that it draws from the 24-bit bitmap of the same picture.
TEST_F(ImageViewTest, DrawsEveryCompressedPictureOfTheBankAsItsUncompressedBitmap) {
    int views = 0;
    // Each call rebuilds the form twice at the same place: once with the compressed picture and
    // once with a 24-bit copy of the bank's bitmap. The two are then compared pixel for pixel.
    const auto compare = [&](const std::string& name, std::span<const unsigned char> picture,
                             const std::vector<unsigned char>& full, platform::Rect place,
                             bool stretch) {
        // An empty result means the copy could not be made from the bank's bitmap.
        const std::vector<unsigned char> trueColour = testsupport::trueColourCopy(full);
        ASSERT_FALSE(trueColour.empty()) << name;
        const platform::Rect at{0, 0, place.w, place.h};
        build({view("Image1", at, {PictureFormat::CompressedBitmap, picture, stretch, true})});
        const auto compressed = drawn("Image1");
        build({view("Image1", at, bitmap(trueColour, true, stretch))});
        EXPECT_TRUE(compressed == drawn("Image1")) << name;
        EXPECT_EQ(compressed[0][place.w / 2], background()) << name << ": white shows beneath";
        ++views;
    };
    for (int k = 1; k <= 25; ++k) {
        compare("Image" + std::to_string(k), bank::questionPicture(bank::firstTest(), k),
                bank::questionBitmap(bank::firstTest(), k),
                bank::questionViewPlace(k, bank::firstTest().hasFigure(k)),
                bank::stretchesPicture(k));
        if (!bank::figureViewName(k).empty()) {
            compare(bank::figureViewName(k), bank::figurePicture(bank::firstTest(), k),
                    bank::figureBitmap(bank::firstTest(), k), bank::figureViewPlace(k), false);
        }
    }
    // Twenty-five question views plus a total of 27 means exactly two questions have a figure
    // view.
    EXPECT_EQ(views, 27);
}

TEST_F(ImageViewTest, DamagedPicturesLeaveTheViewEmpty) {
    auto truncated = bitmapFile(4, 4, std::vector<COLORREF>(16, Ink));
    // The file is cut short at 60 bytes, so the picture data is incomplete.
    truncated.resize(60);
    const std::vector<unsigned char> notJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3};
    const std::span<const unsigned char> carried = bank::questionPicture(bank::firstTest(), 5);
    std::vector<unsigned char> changed(carried.begin(), carried.end());
    // XOR with 0x5A flips four bits of the middle byte while keeping the length.
    changed[changed.size() / 2] ^= 0x5A;
    build({view("Image1", {0, 0, 4, 4}, bitmap(truncated, false)),
           view("Image2", {0, 0, 4, 4}, {PictureFormat::Jpeg, notJpeg}),
           view("Image3", {0, 0, 4, 4},
                {PictureFormat::CompressedBitmap, carried.first(carried.size() / 2)}),
           view("Image4", {0, 0, 4, 4}, {PictureFormat::CompressedBitmap, changed})});
    // Each damaged picture leaves its view blank, with the background at both corners.
    for (const char* name : {"Image1", "Image2", "Image3", "Image4"}) {
        const auto shown = drawn(name);
        EXPECT_EQ(shown[0][0], background()) << name;
        EXPECT_EQ(shown[3][3], background()) << name;
    }
}

TEST_F(ImageViewTest, TheWindowTextIsTheAccessibleName) {
    const auto bytes = bitmapFile(1, 1, {Ink});
    ControlDesign question = view("Image5", {0, 0, 4, 4}, bitmap(bytes, true));
    // The accessible name is set apart from the text. The window text carries it, while text()
    // stays empty.
    question.accessibleName = "Вопрос 5. Тело брошено вертикально вверх.";
    build({question});
    HWND window = dynamic_cast<platform::win32::Win32Control&>(form->control("Image5")).window();
    wchar_t text[64];
    GetWindowTextW(window, text, 64);
    EXPECT_STREQ(text, L"Вопрос 5. Тело брошено вертикально вверх.");
    EXPECT_EQ(form->control("Image5").text(), "") << "a picture has no caption";
}

}  // namespace
