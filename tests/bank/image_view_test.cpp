// The image view over real Qt widgets: what shows through a transparent picture, how a picture
// is shrunk and placed, the bank's compressed pictures shown as their bitmaps are, and pictures
// drawn opaque or, when damaged, not at all.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

#include "data/bank.h"
#include "data/picture_views.h"
#include "data/question_table.h"
#include "platform/qt/image_view.h"
#include "tests/support/bitmap_file.h"

namespace {

using platform::Picture;
using platform::PictureFormat;
using platform::qt::ImageView;

// Used as the parent's window colour; a grabbed pixel equal to it means the view drew nothing
// there, either because the pixel is see-through or because it lies outside the shown picture.
const QColor Beneath(0x20, 0x80, 0x40);  // what lies under the view

// A parent of a known colour with one view on it, drawn as the screen would show it.
QImage drawnOver(const Picture& picture, QSize viewSize, QSize parentSize) {
    // The parent lives only for this call. The view made with new on it is a Qt child, so the
    // parent deletes it when the parent goes out of scope.
    QWidget parent;
    parent.resize(parentSize);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, Beneath);
    parent.setPalette(palette);
    // Auto fill makes the parent paint its palette's window colour, which is what the view's
    // see-through pixels are expected to show.
    parent.setAutoFillBackground(true);
    new ImageView(picture, viewSize, &parent);
    // grab renders the parent and its child view into a pixmap at the parent's size without
    // showing it. A parent larger than the view therefore also shows what lies around the view.
    return parent.grab().toImage();
}

// A bitmap file of the given top-down pixels.
std::vector<unsigned char> bitmap(int width, int height, const std::vector<QRgb>& pixels) {
    std::vector<std::uint32_t> rgb;
    for (const QRgb pixel : pixels) {
        // RGB_MASK drops the alpha byte that qRgb sets, leaving only the 24 colour bits passed on
        // to the bitmap file.
        rgb.push_back(pixel & RGB_MASK);
    }
    return testsupport::bitmapFile(width, height, rgb);
}

TEST(ImageView, ExactlyTheBottomLeftColourShowsWhatLiesBeneathAndANearShadeDoesNot) {
    const QRgb key = qRgb(255, 255, 255);
    const QRgb nearKey = qRgb(254, 255, 255);
    const QRgb ink = qRgb(0, 0, 0);
    // Pixels are listed top-down, so the bottom-left pixel is the first of the second row, key.
    // Only pixels exactly equal to it, (2,0) and (0,1), become see-through. nearKey differs by one
    // red step and stays drawn. The 3 × 2 picture is smaller than the 10 × 10 view and does not
    // stretch, so it is drawn unscaled from the view's top-left corner.
    const std::vector<unsigned char> bytes = bitmap(3, 2,
                                                    {ink, nearKey, key,  //
                                                     key, ink, nearKey});
    const QImage screen =
        drawnOver({PictureFormat::Bitmap, bytes, false, true}, {10, 10}, {12, 12});
    EXPECT_EQ(screen.pixelColor(0, 0), QColor(ink));
    EXPECT_EQ(screen.pixelColor(1, 0), QColor(nearKey));
    EXPECT_EQ(screen.pixelColor(2, 0), Beneath);
    EXPECT_EQ(screen.pixelColor(0, 1), Beneath);
    EXPECT_EQ(screen.pixelColor(2, 1), QColor(nearKey));
    EXPECT_EQ(screen.pixelColor(5, 5), Beneath);  // the view beyond its picture
}

TEST(ImageView, AnOpaqueBitmapHidesWhatLiesBeneath) {
    const QRgb white = qRgb(255, 255, 255);
    const std::vector<unsigned char> bytes = bitmap(2, 1, {white, white});
    // The fourth field is false, so the white bottom-left pixel, which would otherwise be the
    // see-through colour, is drawn.
    const QImage screen = drawnOver({PictureFormat::Bitmap, bytes, false, false}, {4, 4}, {4, 4});
    EXPECT_EQ(screen.pixelColor(0, 0), QColor(white));
}

TEST(ImageView, ShrinksByDroppingWholeRowsAndColumnsFromTheTopLeftCorner) {
    // 8 × 4 columns of distinct colours into a 4 × 4 view: shown 4 × 2, every other column and
    // row kept unblended.
    std::vector<QRgb> pixels;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Red grows with the column and green with the row, so each shown pixel tells which
            // source pixel it came from.
            pixels.push_back(qRgb(x * 30, y * 60, 7));
        }
    }
    const std::vector<unsigned char> bytes = bitmap(8, 4, pixels);
    // The picture shrinks by min(4/8, 4/4) = 0.5 to 4 × 2. Sampling at each shown pixel's centre
    // takes source column (2x+1)·8/(2·4) = 2x+1 and row 2y+1, so only columns 1, 3, 5, 7 and rows
    // 1, 3 survive.
    const QImage screen = drawnOver({PictureFormat::Bitmap, bytes, false, false}, {4, 4}, {4, 4});
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(screen.pixelColor(x, y), QColor(qRgb((2 * x + 1) * 30, (2 * y + 1) * 60, 7)))
                << x << "," << y;
        }
    }
    // Rows from 2 down lie below the 2-row shown picture, where nothing is drawn.
    EXPECT_EQ(screen.pixelColor(0, 2), Beneath);
}

TEST(ImageView, IsReadyToDrawWhenCreatedEvenWhileHidden) {
    QWidget parent;
    auto* view = new ImageView({PictureFormat::CompressedBitmap,
                                bank::questionPicture(bank::firstTest(), 11), false, true},
                               {681, 329}, &parent);
    view->hide();
    // Question 11's 1316 × 1212 picture fits the 681 × 329 view by its height: 1316·329/1212 ≈
    // 357.2 gives 357 × 329. This size is known right after construction, although the view is
    // hidden and was never drawn.
    EXPECT_EQ(view->shownPicture().size(), QSize(357, 329));
}

// Another test's question in the same view: ready at once for its own place, as a view made with
// it would be; a picture held only while shown waits until it is drawn.
TEST(ImageView, TakesAnotherPictureAndPlaceReadyAsANewViewWouldBe) {
    QWidget parent;
    auto* view = new ImageView(
        {PictureFormat::CompressedBitmap, bank::questionPicture(bank::firstTest(), 7), false, true},
        {681, 169}, &parent);
    const exam::Test& test2 = *bank::findTest(2);
    const platform::Picture other{PictureFormat::CompressedBitmap, bank::questionPicture(test2, 7),
                                  false, true};
    // setPicture takes both the new picture and the view's new size; the view was made 681 × 169
    // and must become 681 × 329.
    view->setPicture(other, {681, 329});
    const ImageView made(other, {681, 329}, &parent);
    EXPECT_EQ(view->size(), QSize(681, 329));
    EXPECT_FALSE(view->shownPicture().isNull());
    // QImage equality compares pixel by pixel, so the changed view must hold exactly what a
    // freshly made view holds.
    EXPECT_TRUE(view->shownPicture() == made.shownPicture());

    platform::Picture whileShown = other;
    whileShown.whileShown = true;
    // With whileShown set nothing is decoded until the view is drawn, and this view was never
    // shown.
    view->setPicture(whileShown, {681, 329});
    EXPECT_TRUE(view->shownPicture().isNull()) << "the picture before is let go";
}

// Every view of the bank draws from its compressed picture exactly the pixels, see-through ones
// included, that it draws from the 24-bit bitmap of the same picture.
TEST(ImageView, ShowsEveryCompressedPictureOfTheBankAsItsUncompressedBitmap) {
    // One bank view: its compressed picture, the bitmap of the same picture, its place on the page
    // and whether it stretches.
    struct View {
        std::string name;
        std::span<const unsigned char> picture;
        std::vector<unsigned char> bitmap;
        platform::Rect place;
        bool stretch;
    };
    std::vector<View> views;
    // Covers questions 1 to 25 of the first test. A question whose figureViewName is not empty
    // adds a second view for its figure, and that view never stretches.
    for (int k = 1; k <= 25; ++k) {
        views.push_back({"Image" + std::to_string(k), bank::questionPicture(bank::firstTest(), k),
                         bank::questionBitmap(bank::firstTest(), k),
                         bank::questionViewPlace(k, bank::firstTest().hasFigure(k)),
                         bank::stretchesPicture(k)});
        if (!bank::figureViewName(k).empty()) {
            views.push_back({bank::figureViewName(k), bank::figurePicture(bank::firstTest(), k),
                             bank::figureBitmap(bank::firstTest(), k), bank::figureViewPlace(k),
                             false});
        }
    }
    // 27 views means exactly two of the 25 questions have a figure view.
    ASSERT_EQ(views.size(), 27u);
    for (const View& view : views) {
        const QSize size(view.place.w, view.place.h);
        // The 24-bit copy is the reference the compressed decoding must match; an empty copy means
        // it could not be made.
        const std::vector<unsigned char> trueColour = testsupport::trueColourCopy(view.bitmap);
        ASSERT_FALSE(trueColour.empty()) << view.name;
        // The parent has the view's own size, so every grabbed pixel comes from the view, and
        // see-through pixels come out as Beneath.
        const QImage compressed = drawnOver(
            {PictureFormat::CompressedBitmap, view.picture, view.stretch, true}, size, size);
        const QImage uncompressed =
            drawnOver({PictureFormat::Bitmap, trueColour, view.stretch, true}, size, size);
        EXPECT_TRUE(compressed == uncompressed) << view.name;
        // With transparency on, a white ground at the top centre should have become Beneath. A
        // white pixel there means transparency was lost in both drawings alike, which the equality
        // check above cannot catch.
        EXPECT_NE(compressed.pixelColor(size.width() / 2, 0), QColor(Qt::white))
            << view.name << ": the white ground shows what lies beneath";
    }
}

TEST(ImageView, LeavesTheViewEmptyWhenACompressedPictureIsDamaged) {
    const std::span<const unsigned char> carried = bank::questionPicture(bank::firstTest(), 5);
    std::vector<unsigned char> changed(carried.begin(), carried.end());
    // Two damaged forms of question 5's picture: its first half, and the whole picture with some
    // bits of its middle byte flipped.
    changed[changed.size() / 2] ^= 0x5A;
    for (const std::span<const unsigned char> bytes :
         {carried.first(carried.size() / 2), std::span<const unsigned char>(changed)}) {
        const QImage screen = drawnOver({PictureFormat::CompressedBitmap, bytes, false, true},
                                        {681, 329}, {681, 329});
        // Beneath both at the corner and inside the picture's area shows the view drew nothing at
        // all, rather than part of a picture.
        EXPECT_EQ(screen.pixelColor(0, 0), Beneath);
        EXPECT_EQ(screen.pixelColor(300, 100), Beneath);
    }
}

TEST(ImageView, StretchEnlargesASmallerPictureToTheView) {
    const std::vector<unsigned char> bytes = bitmap(2, 1, {qRgb(0, 0, 0), qRgb(0, 0, 255)});
    QWidget parent;
    const ImageView view({PictureFormat::Bitmap, bytes, true, true}, {10, 10}, &parent);
    // Stretch enlarges 2 × 1 by min(10/2, 10/1) = 5, giving 10 × 5 inside the 10 × 10 view.
    EXPECT_EQ(view.shownPicture().size(), QSize(10, 5));
}

TEST(ImageView, DrawsTheTitlePictureOpaqueAtItsNaturalSizeOnceDrawn) {
    const Picture title{PictureFormat::Jpeg, bank::titleJpeg(), false, false};
    QWidget parent;
    const ImageView view(title, {657, 609}, &parent);
    EXPECT_TRUE(view.shownPicture().isNull());  // decoded only when first drawn
    // The parent is 3 pixels larger than the 657 × 609 view each way, so pixels just past the
    // picture and the view can be checked.
    const QImage screen = drawnOver(title, {657, 609}, {660, 612});
    // (648, 608) is the last pixel of the 649 × 609 picture. Column 649 and row 609 lie just past
    // it, so the picture is not enlarged to fill the 657-wide view.
    EXPECT_NE(screen.pixelColor(648, 608), Beneath);
    EXPECT_EQ(screen.pixelColor(649, 100), Beneath);
    EXPECT_EQ(screen.pixelColor(100, 609), Beneath);
}

TEST(ImageView, APictureShownOnlyWhileShownIsHeldFromItsFirstDrawingUntilHidden) {
    // The stretch field is left out of the designated initializers.
    const Picture solution{.format = PictureFormat::CompressedBitmap,
                           .bytes = bank::solutionPicture(bank::firstTest(), 7),
                           .transparent = true,
                           .whileShown = true};
    QWidget parent;
    parent.resize(bank::SolutionViewPlace.w, bank::SolutionViewPlace.h);
    auto* view =
        new ImageView(solution, {bank::SolutionViewPlace.w, bank::SolutionViewPlace.h}, &parent);
    EXPECT_TRUE(view->shownPicture().isNull()) << "nothing held while never shown";
    parent.show();
    // Grabbing after show draws the view for the first time, which decodes the picture and holds
    // it.
    const QImage screen = parent.grab().toImage();
    EXPECT_EQ(view->shownPicture().size(), QSize(681, 120)) << "drawn at half its size";
    // The bottom-left pixel of the 120-row shown picture is the parent's window colour, so the
    // ground is see-through.
    EXPECT_EQ(screen.pixelColor(0, 119), parent.palette().color(QPalette::Window));
    // Hiding releases the held picture; showing again must decode it anew and draw the same
    // pixels.
    view->hide();
    EXPECT_TRUE(view->shownPicture().isNull()) << "let go when hidden";
    view->show();
    EXPECT_EQ(parent.grab().toImage(), screen) << "drawn the same when shown again";
}

TEST(ImageView, LeavesTheViewEmptyWhenTheTitlePictureIsTruncated) {
    const std::span<const unsigned char> title = bank::titleJpeg();
    const QImage screen = drawnOver(
        {PictureFormat::Jpeg, title.first(title.size() / 2), false, false}, {657, 609}, {657, 609});
    EXPECT_EQ(screen.pixelColor(300, 100), Beneath);
    EXPECT_EQ(screen.pixelColor(10, 600), Beneath);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();  // listing the tests needs no display
    }
    // QApplication must exist before any widget is made; the listing run above returns before it
    // would be needed.
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
