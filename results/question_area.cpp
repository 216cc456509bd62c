#include "results/question_area.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "data/bank.h"
#include "data/picture_views.h"
#include "platform/bitmap_file.h"
#include "platform/picture_fit.h"
#include "results/page_text.h"
#include "results/png_picture.h"

namespace results {
namespace {

// A percentage of `whole` for a place in CSS, to two decimals.
std::string share(int part, int whole) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f%%", 100.0 * part / whole);
    return text;
}

// A picture of the bank in a view of the question area, embedded in the page.
struct AreaPicture {
    std::string png;
    platform::Rect place;  ///< Where the test window draws it in the area, at the size it shows.
    int inkBottom = 0;     ///< Where its last row with print ends, at that size.
    std::string_view alternative;
};

// The rows down to the last that holds anything but white paper.
int rowsWithInk(const platform::BitmapFile& file) {
    constexpr std::uint32_t Paper = 0xFFFFFF;
    for (int y = file.height; y > 0; --y) {
        for (int x = 0; x < file.width; ++x) {
            if (file.colour(file.row(y - 1), x) != Paper) {
                return y;
            }
        }
    }
    return 0;
}

std::optional<AreaPicture> areaPicture(const std::vector<unsigned char>& bitmap,
                                       platform::Rect view, bool stretch,
                                       std::string_view alternative) {
    std::string png = pngOfBitmap(bitmap);
    if (png.empty()) {
        return std::nullopt;
    }
    const platform::BitmapFile file = *platform::readBitmapFile(bitmap);
    const platform::PictureSize shown =
        platform::fitPicture({file.width, file.height}, {view.w, view.h}, stretch);
    const int ink = (rowsWithInk(file) * shown.h + file.height - 1) / file.height;
    return AreaPicture{std::move(png), {view.x, view.y, shown.w, shown.h}, ink, alternative};
}

}  // namespace

std::string questionArea(const exam::Test& test, int question) {
    constexpr int InkMargin = 4;
    // A drawing inside the question's picture is described with its text.
    const std::string_view drawing = bank::figureText(test, question);
    const std::string text =
        std::string(bank::questionText(test, question)) + "\n" +
        std::string(bank::optionsText(test, question)) +
        (test.hasFigure(question) || drawing.empty() ? "" : "\n" + std::string(drawing));
    const platform::Rect view = bank::questionViewPlace(question, test.hasFigure(question));
    std::vector<AreaPicture> pictures;
    for (auto picture : {areaPicture(bank::questionBitmap(test, question), view,
                                     bank::stretchesPicture(question), text),
                         areaPicture(bank::figureBitmap(test, question),
                                     bank::figureViewPlace(question), false, drawing)}) {
        if (picture) {
            pictures.push_back(std::move(*picture));
        }
    }
    if (pictures.empty()) {
        return {};
    }
    int height = 0;
    for (const AreaPicture& picture : pictures) {
        height = std::max(height, picture.place.y + picture.inkBottom + InkMargin);
    }
    height = std::min(height, bank::QuestionAreaHeight);
    const int width = bank::QuestionAreaWidth;
    std::string area = "<div class=\"area\" style=\"max-width: " + std::to_string(width) +
                       "px; aspect-ratio: " + std::to_string(width) + " / " +
                       std::to_string(height) + "\">";
    for (const AreaPicture& picture : pictures) {
        area += "<img src=\"data:image/png;base64," + base64(picture.png) +
                "\" style=\"left: " + share(picture.place.x, width) +
                "; top: " + share(picture.place.y, height) +
                "; width: " + share(picture.place.w, width) + "\" alt=\"" +
                escaped(picture.alternative) + "\">";
    }
    return area + "</div>\n";
}

}  // namespace results
