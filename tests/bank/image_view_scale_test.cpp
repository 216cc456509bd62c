// The image view on a screen scaled to 150 % (the test sets QT_SCALE_FACTOR=1.5): a question is
// sampled for the screen's own pixels straight from its full picture, not sampled at 100 % and then
// enlarged.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>

#include "data/bank.h"
#include "platform/bitmap_file.h"
#include "platform/qt/image_view.h"

namespace {

using platform::PictureFormat;
using platform::qt::ImageView;

TEST(ScaledImageView, SamplesAQuestionForTheScreensPixelsFromItsFullPicture) {
    ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.5);
    for (const int question : {1, 11}) {
        const std::vector<unsigned char> file = bank::questionBitmap(bank::firstTest(), question);
        const std::optional<platform::BitmapFile> full = platform::readBitmapFile(file);
        ASSERT_TRUE(full.has_value());
        QWidget parent;
        const ImageView view({PictureFormat::CompressedBitmap,
                              bank::questionPicture(bank::firstTest(), question), false, true},
                             {681, 329}, &parent);
        const QImage& shown = view.shownPicture();
        EXPECT_DOUBLE_EQ(shown.devicePixelRatio(), 1.5);
        // The display rule for the view's 1021 x 493 pixels of the screen.
        const double scale =
            std::min(1021.0 / full->width, 493.0 / full->height);  // both fit: one side is cut
        EXPECT_NEAR(shown.width(), full->width * scale, 1.0) << question;
        EXPECT_NEAR(shown.height(), full->height * scale, 1.0) << question;
        // Every pixel is the full picture's pixel under its centre: print, or see-through ground.
        const std::uint32_t ground = full->colour(full->row(full->height - 1), 0);
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y) {
            const int sourceY =
                static_cast<int>((2L * y + 1) * full->height / (2L * shown.height()));
            for (int x = 0; x < shown.width(); ++x) {
                const int sourceX =
                    static_cast<int>((2L * x + 1) * full->width / (2L * shown.width()));
                const bool print = full->colour(full->row(sourceY), sourceX) != ground;
                differing += print != (shown.pixelColor(x, y).alpha() != 0);
            }
        }
        EXPECT_EQ(differing, 0) << question;
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();  // listing the tests needs no display
    }
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
