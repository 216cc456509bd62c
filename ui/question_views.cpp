#include "ui/question_views.h"

#include "data/bank.h"
#include "data/picture_views.h"
#include "data/question_table.h"
#include "testing/answer_key.h"
#include "ui/design_rows.h"
#include "ui/unit1.h"

namespace ui {
namespace {

using enum platform::ControlKind;

platform::Picture heldAsAsked(platform::Picture picture, bool whileShown) {
    picture.whileShown = whileShown;
    return picture;
}

// A question's picture carries its text as the view's accessible name and description.
platform::ControlDesign questionView(int question, const std::string& area, bool whileShown) {
    return {
        "Image" + std::to_string(question),
        Image,
        bank::questionViewPlace(question),
        "",
        Regular11,
        Hidden,
        area,
        heldAsAsked(bankPicture(bank::questionPicture(question), bank::stretchesPicture(question)),
                    whileShown),
        std::string(bank::questionText(question)),
        std::string(bank::optionsText(question))};
}

// A figure carries in words what it shows, for a student who cannot see it.
platform::ControlDesign figureView(int question, const std::string& area, bool whileShown) {
    return {bank::figureViewName(question),
            Image,
            bank::figureViewPlace(question),
            "",
            Regular11,
            Hidden,
            area,
            heldAsAsked(bankPicture(bank::figurePicture(question)), whileShown),
            figureName(question),
            std::string(bank::figureText(question))};
}

}  // namespace

platform::Picture bankPicture(std::span<const unsigned char> bytes, bool stretch) {
    return {.format = platform::PictureFormat::CompressedBitmap,
            .bytes = bytes,
            .stretch = stretch,
            .transparent = true};
}

void addQuestionViews(std::vector<platform::ControlDesign>& controls, const std::string& area,
                      bool whileShown) {
    for (int question = 1; question <= exam::QuestionCount; ++question) {
        controls.push_back(questionView(question, area, whileShown));
        if (!bank::figureViewName(question).empty()) {
            controls.push_back(figureView(question, area, whileShown));
        }
    }
}

void showQuestionViews(platform::Form& form, int question, bool visible) {
    const bank::QuestionRow row = bank::questionRow(question);
    form.control(row.mainView).setVisible(visible);
    if (!row.figureView.empty()) {
        form.control(row.figureView).setVisible(visible);
    }
}

}  // namespace ui
