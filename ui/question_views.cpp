/*
 * Builds and refreshes the picture views of the question area, shared by the test window and the
 * windows beside it. addQuestionViews puts design rows for every question number the bank allows
 * into a window's design. showTestViews and showTestQuestionViews rebuild those same rows through
 * addViews for another test and apply them by name to the controls already made. The question
 * picture, its optional figure and the screen-reader texts therefore always come from the same
 * builders. The remaining helpers make the frame of a side window, note views, and the bitmaps for
 * the enlarged view.
 */
#include "ui/question_views.h"

#include <utility>

#include "data/bank.h"
#include "data/picture_views.h"
#include "data/question_table.h"
#include "testing/messages.h"
#include "ui/design_rows.h"
#include "ui/unit1.h"

namespace ui {
namespace {

using enum platform::ControlKind;

// Takes the picture by value and returns the copy with only whileShown changed.
platform::Picture heldAsAsked(platform::Picture picture, bool whileShown) {
    picture.whileShown = whileShown;
    return picture;
}

// A question's picture carries its text as the view's accessible name and description.
platform::ControlDesign questionView(const exam::Test& test, int question, const std::string& area,
                                     bool whileShown) {
    // hasQuestion is checked first, so hasFigure is only asked about a question the test has; a
    // number beyond the test gives false.
    const bool withFigure = test.hasQuestion(question) && test.hasFigure(question);
    // The place depends on withFigure, so a question with a figure lies elsewhere than one
    // without; for example, question 7 with a figure is named Image7 and placed by
    // questionViewPlace(7, true).
    return {"Image" + std::to_string(question),
            Image,
            bank::questionViewPlace(question, withFigure),
            "",
            Regular11,
            Hidden,
            area,
            heldAsAsked(bankPicture(bank::questionPicture(test, question),
                                    bank::stretchesPicture(question)),
                        whileShown),
            std::string(bank::questionText(test, question)),
            std::string(bank::optionsText(test, question))};
}

// A figure carries in words what it shows, for a student who cannot see it; a question without
// a figure leaves its view empty.
platform::ControlDesign figureView(const exam::Test& test, int question, const std::string& area,
                                   bool whileShown) {
    // When the test has no figure for this number, the accessible name and description stay empty,
    // but the view still takes whatever figurePicture returns.
    const bool withFigure = test.hasQuestion(question) && test.hasFigure(question);
    return {bank::figureViewName(question),
            Image,
            bank::figureViewPlace(question),
            "",
            Regular11,
            Hidden,
            area,
            heldAsAsked(bankPicture(bank::figurePicture(test, question)), whileShown),
            withFigure ? figureName(question) : "",
            withFigure ? std::string(bank::figureText(test, question)) : ""};
}

// Question k's picture view and, where its number has one, its figure view.
void addViews(std::vector<platform::ControlDesign>& rows, const exam::Test& test, int question,
              const std::string& area, bool whileShown) {
    // The figure row is pushed after its question's row, which gives the stacking order that
    // addQuestionViews promises; a number with an empty figureViewName gets no figure view at all.
    rows.push_back(questionView(test, question, area, whileShown));
    if (!bank::figureViewName(question).empty()) {
        rows.push_back(figureView(test, question, area, whileShown));
    }
}

}  // namespace

// Both side windows get the same fixed client size of 713 × 648 and stay off the task bar.
platform::FormDesign besideTestWindow(std::string name, std::string caption) {
    return {.name = std::move(name),
            .caption = std::move(caption),
            .clientWidth = 713,
            .clientHeight = 648,
            .onTaskBar = false,
            .font = Regular11};
}

// whileShown is left at its default here; callers that need it set it afterwards, as heldAsAsked
// and noteView do.
platform::Picture bankPicture(std::span<const unsigned char> bytes, bool stretch) {
    return {.format = platform::PictureFormat::CompressedBitmap,
            .bytes = bytes,
            .stretch = stretch,
            .transparent = true};
}

// The views in their stacking order, each figure just above its own question's picture.
void addQuestionViews(std::vector<platform::ControlDesign>& controls, const std::string& area,
                      const exam::Test& test, bool whileShown) {
    // Rows are made for every number up to mostQuestions, not just the test's count, so a later
    // test with more questions finds its views already in the design.
    for (int question = 1; question <= bank::mostQuestions(); ++question) {
        addViews(controls, test, question, area, whileShown);
    }
}

// This applies the same rows as addQuestionViews, by name, to the existing controls; visibility is
// untouched, so hidden views stay hidden.
void showTestViews(platform::Form& form, const exam::Test& test, bool whileShown) {
    for (int question = 1; question <= bank::mostQuestions(); ++question) {
        showTestQuestionViews(form, test, question, whileShown);
    }
}

void showTestQuestionViews(platform::Form& form, const exam::Test& test, int question,
                           bool whileShown) {
    // An empty area is enough here because showDesignedView does not use it; the names match those
    // made by addQuestionViews because they come from the same addViews.
    std::vector<platform::ControlDesign> rows;
    addViews(rows, test, question, "", whileShown);
    for (const platform::ControlDesign& row : rows) {
        showDesignedView(form, row);
    }
}

// Only the picture, its place and the accessible texts are applied; caption, font and visibility
// keep their earlier state.
void showDesignedView(platform::Form& form, const platform::ControlDesign& row) {
    platform::Control& view = form.control(row.name);
    view.setPicture(row.picture, row.place);
    view.setAccessibleText(row.accessibleName, row.accessibleDescription);
}

platform::ControlDesign noteView(std::string name, const platform::Rect& place,
                                 std::span<const unsigned char> picture, std::string_view text,
                                 int question) {
    // A note's picture is always held only while shown, and its description names the question,
    // for example "Разбор вопроса 4" for question 4.
    platform::Picture shown = bankPicture(picture);
    shown.whileShown = true;
    return {std::move(name),
            Image,
            place,
            "",
            Regular11,
            Hidden,
            "",
            shown,
            std::string(text),
            "Разбор вопроса " + std::to_string(question)};
}

// The question's bitmap always comes first; the figure's is appended only when figureBitmap
// returns bytes.
platform::EnlargedPictures enlargedQuestion(const exam::Test& test, int question) {
    platform::EnlargedPictures pictures{exam::enlargedQuestionTitle(question),
                                        questionAnnouncement(test, question),
                                        {bank::questionBitmap(test, question)}};
    if (std::vector<unsigned char> figure = bank::figureBitmap(test, question); !figure.empty()) {
        pictures.bitmaps.push_back(std::move(figure));
    }
    return pictures;
}

void showQuestionViews(platform::Form& form, const exam::Test& test, int question, bool visible) {
    const bank::QuestionRow row = bank::questionRow(question);
    form.control(row.mainView).setVisible(visible);
    // The figure view is toggled only when the row has one and this test has a figure there, so
    // for other tests it keeps its earlier visibility.
    if (!row.figureView.empty() && test.hasFigure(question)) {
        form.control(row.figureView).setVisible(visible);
    }
}

}  // namespace ui
