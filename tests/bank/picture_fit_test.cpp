// The display rule on the shipped pictures in their views, and on pictures smaller than a view.
#include <gtest/gtest.h>

#include "../report/row_name.h"
#include "bitmap_header.h"
#include "data/bank.h"
#include "data/picture_views.h"
#include "platform/picture_fit.h"

namespace {

using platform::PictureSize;

PictureSize sizeOf(std::span<const unsigned char> bitmap) {
    const BitmapHeader header = readBitmapHeader(bitmap);
    return {header.width, header.height};
}

PictureSize viewSize(const platform::Rect& place) {
    return {place.w, place.h};
}

struct FitRow {
    std::string name;
    PictureSize picture;
    PictureSize view;
    bool stretch;
    PictureSize shown;

    friend void PrintTo(const FitRow& row, std::ostream* out) { *out << row.name; }
};

class DisplayRule : public testing::TestWithParam<FitRow> {};

TEST_P(DisplayRule, DrawsThePictureAtTheSizeOfTheRule) {
    const FitRow& row = GetParam();
    EXPECT_EQ(platform::fitPicture(row.picture, row.view, row.stretch), row.shown);
}

INSTANTIATE_TEST_SUITE_P(ShippedPictures, DisplayRule,
                         testing::Values(FitRow{"WideQuestionStretchedToTheViewWidth",
                                                sizeOf(bank::questionBitmap(1)),
                                                viewSize(bank::questionViewPlace(1)),
                                                true,
                                                {681, 140}},
                                         FitRow{"TallQuestionShrunkToTheViewHeight",
                                                sizeOf(bank::questionBitmap(5)),
                                                viewSize(bank::questionViewPlace(5)),
                                                false,
                                                {425, 329}},
                                         FitRow{"WidePictureTooHighForItsLowViewFitsTheHeight",
                                                sizeOf(bank::questionBitmap(7)),
                                                viewSize(bank::questionViewPlace(7)),
                                                false,
                                                {455, 169}},
                                         FitRow{"DrawingOfQuestionSeven",
                                                sizeOf(bank::figureBitmap(7)),
                                                viewSize(bank::figureViewPlace(7)),
                                                false,
                                                {305, 161}},
                                         FitRow{"WidePictureFitsTheViewWidth",
                                                sizeOf(bank::questionBitmap(9)),
                                                viewSize(bank::questionViewPlace(9)),
                                                false,
                                                {681, 190}},
                                         FitRow{"GraphsOfQuestionNine",
                                                sizeOf(bank::figureBitmap(9)),
                                                viewSize(bank::figureViewPlace(9)),
                                                false,
                                                {310, 161}},
                                         FitRow{"TitlePictureSmallerThanItsViewKeepsItsSize",
                                                {649, 609},
                                                {657, 609},
                                                false,
                                                {649, 609}},
                                         FitRow{"TallestQuestionShrunkToAboutAQuarter",
                                                sizeOf(bank::questionBitmap(11)),
                                                viewSize(bank::questionViewPlace(11)),
                                                false,
                                                {357, 329}}),
                         RowName());

INSTANTIATE_TEST_SUITE_P(
    SmallPictures, DisplayRule,
    testing::Values(
        FitRow{"SmallerPictureIsDrawnUnscaled", {300, 200}, {681, 329}, false, {300, 200}},
        FitRow{"SmallerPictureIsEnlargedWhenTheViewStretches",
               {300, 200},
               {681, 329},
               true,
               {493, 329}},
        FitRow{
            "SmallerWidePictureIsEnlargedToTheViewWidth", {400, 100}, {681, 329}, true, {681, 170}},
        FitRow{"SmallerUprightPictureIsEnlargedToTheViewHeight",
               {100, 200},
               {681, 329},
               true,
               {164, 329}},
        FitRow{"UprightPictureTooWideForANarrowViewFitsTheWidth",
               {300, 400},
               {100, 329},
               false,
               {100, 133}},
        FitRow{"PictureExactlyTheViewsSizeIsUnscaled", {681, 329}, {681, 329}, false, {681, 329}}),
    RowName());

}  // namespace
