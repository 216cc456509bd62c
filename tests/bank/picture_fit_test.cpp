// The display rule on the pictures the design names, in their views, and on pictures smaller than
// a view.
#include <gtest/gtest.h>

#include "data/picture_views.h"
#include "platform/picture_fit.h"
#include "tests/support/row_name.h"

namespace {

using platform::PictureSize;

PictureSize viewSize(const platform::Rect& place) {
    // Only the view's width and height matter to the rule; its position is dropped.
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
    // fitPicture takes the picture, the view and whether the picture may be enlarged, and returns
    // the shown size.
    EXPECT_EQ(platform::fitPicture(row.picture, row.view, row.stretch), row.shown);
}

// The picture is scaled by the smaller of the two view-to-picture ratios and the derived side is
// truncated. For example, 1239 × 959 in a view 329 high gives 1239·329/959 ≈ 425.06, so 425 × 329,
// and 1115 × 587 in a view 161 high gives 305.8, kept as 305. Without stretch, a picture smaller
// than its view, like the 649 × 609 title in 657 × 609, keeps its size.
INSTANTIATE_TEST_SUITE_P(NamedPictures, DisplayRule,
                         testing::Values(FitRow{"WideQuestionStretchedToTheViewWidth",
                                                {1315, 271},
                                                viewSize(bank::questionViewPlace(1, false)),
                                                true,
                                                {681, 140}},
                                         FitRow{"TallQuestionShrunkToTheViewHeight",
                                                {1239, 959},
                                                viewSize(bank::questionViewPlace(5, false)),
                                                false,
                                                {425, 329}},
                                         FitRow{"WidePictureTooHighForItsLowViewFitsTheHeight",
                                                {1217, 452},
                                                viewSize(bank::questionViewPlace(7, true)),
                                                false,
                                                {455, 169}},
                                         FitRow{"DrawingOfQuestionSeven",
                                                {1115, 587},
                                                viewSize(bank::figureViewPlace(7)),
                                                false,
                                                {305, 161}},
                                         FitRow{"WidePictureFitsTheViewWidth",
                                                {1204, 336},
                                                viewSize(bank::questionViewPlace(9, true)),
                                                false,
                                                {681, 190}},
                                         FitRow{"GraphsOfQuestionNine",
                                                {1305, 676},
                                                viewSize(bank::figureViewPlace(9)),
                                                false,
                                                {310, 161}},
                                         FitRow{"TitlePictureSmallerThanItsViewKeepsItsSize",
                                                {649, 609},
                                                {657, 609},
                                                false,
                                                {649, 609}},
                                         FitRow{"TallestQuestionShrunkToAboutAQuarter",
                                                {1316, 1212},
                                                viewSize(bank::questionViewPlace(11, false)),
                                                false,
                                                {357, 329}}),
                         RowName());

// Stretch enlarges by the same rule: 300 × 200 in 681 × 329 fits by height, and 300·329/200 =
// 493.5 truncates to 493. In the just-fit rows, fitting 1001 × 500 by width gives 500·601/1001 ≈
// 300.2, which truncates to exactly the view's 300, so the full 601 width is kept rather than the
// 600 that fitting by height would give.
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
        FitRow{"PictureExactlyTheViewsSizeIsUnscaled", {681, 329}, {681, 329}, false, {681, 329}},
        // The side that follows from the ratio may come out exactly as long as the view's: the
        // fitted side then keeps the view's full length.
        FitRow{"WidePictureWhoseHeightJustFitsKeepsTheFullWidth",
               {1001, 500},
               {601, 300},
               true,
               {601, 300}},
        FitRow{"UprightPictureWhoseWidthJustFitsKeepsTheFullHeight",
               {500, 1001},
               {300, 601},
               true,
               {300, 601}}),
    RowName());

// Works in the screen's own pixels: the view is the design size times the scale, so 681 × 329 at
// 1.5 becomes 1021 × 493. The first picture then fits by width, giving 271·1021/1315 ≈ 210.4, so
// 1021 × 210.
TEST(DisplayRuleOnScreen, SamplesAScaledPictureForTheScreenAndKeepsANaturalOneAtItsDesignSize) {
    const struct {
        const char* behaviour;
        platform::PictureSize picture, view;
        double scale;
        bool stretch;
        platform::PictureSize shown;
    } rows[] = {
        {"at 100 % as the rule says", {1315, 271}, {681, 329}, 1.0, false, {681, 140}},
        {"shrunk: sampled for the 150 % screen's pixels",
         {1315, 271},
         {1021, 493},
         1.5,
         false,
         {1021, 210}},
        {"shrunk: at 125 %", {1316, 1212}, {851, 411}, 1.25, false, {446, 411}},
        {"natural size: as large in the design, 1.5 times the screen's pixels",
         {649, 609},
         {985, 913},
         1.5,
         false,
         {974, 914}},
        {"stretched: to the view in the screen's pixels",
         {300, 200},
         {1021, 493},
         1.5,
         true,
         {739, 493}},
    };
    // A picture at its natural size is multiplied by the scale: 649·1.5 = 973.5 and 609·1.5 =
    // 913.5 give 974 × 914, not the truncated 973 × 913. Shrunk and stretched sizes truncate, as
    // 300·493/200 = 739.5 gives 739.
    for (const auto& row : rows) {
        EXPECT_EQ(platform::fitPictureOnScreen(row.picture, row.view, row.scale, row.stretch),
                  row.shown)
            << row.behaviour;
    }
}

// An enlarged question: its picture and its figure one under another, as large as the room allows.
TEST(StackedPictures, TakeOneScaleNoLargerThanThePicturesAndCentreAcrossTheWidest) {
    // Question 9's picture and figure, to be stacked with an 8-pixel gap.
    const PictureSize question9[] = {{1204, 336}, {1305, 676}};
    const struct {
        const char* room;
        PictureSize size;
        std::vector<platform::Rect> places;
    } rows[] = {
        {"large: their own size", {1900, 1100}, {{50, 0, 1204, 336}, {0, 344, 1305, 676}}},
        {"short: the height decides", {1366, 700}, {{34, 0, 823, 229}, {0, 237, 892, 462}}},
        {"narrow: the width decides", {650, 1100}, {{25, 0, 599, 167}, {0, 175, 650, 336}}},
    };
    for (const auto& row : rows) {
        // One scale serves both pictures and is capped at 1. In the short room, 700 less the
        // 8-pixel gap leaves 692 for 336 + 676 = 1012 rows, a scale of about 0.684. That gives 823
        // × 229 and 892 × 462, with the second picture at y = 229 + 8 = 237. The narrower picture
        // is centred across the widest: (892 − 823)/2 = 34.5 truncates to 34, and in the large
        // room (1305 − 1204)/2 gives 50.
        const platform::StackedPictures stacked = platform::stackPictures(question9, row.size, 8);
        EXPECT_EQ(stacked.places, row.places) << row.room;
        EXPECT_LE(stacked.whole.w, row.size.w) << row.room;
        EXPECT_LE(stacked.whole.h, row.size.h) << row.room;
        // The whole height ends exactly at the last picture's bottom, with no gap after it.
        EXPECT_EQ(stacked.whole.h, stacked.places.back().y + stacked.places.back().h) << row.room;
    }
    // No pictures give no places.
    EXPECT_TRUE(platform::stackPictures({}, {800, 600}, 8).places.empty());
}

}  // namespace
