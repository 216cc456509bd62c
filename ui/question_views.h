#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/design.h"
#include "platform/form.h"
#include "platform/prompts.h"
#include "testing/test.h"

namespace ui {

/// The frame of a window that works through questions beside the test window (the review, the
/// practice): one size for both, and no task-bar entry of its own.
platform::FormDesign besideTestWindow(std::string name, std::string caption);

/// A picture of the bank as the windows show it: a compressed black-and-white bitmap whose white
/// shows what lies beneath.
platform::Picture bankPicture(std::span<const unsigned char> bytes, bool stretch = false);

/// The views of the question area named `area`, hidden, in their stacking order: a picture view
/// for each question a test may have (Image1, Image2 …) and the figure views (Imagedp8 just above
/// Image7, Imagedp9 above Image9), showing `test`. Each question's picture carries its text as
/// the view's accessible name and description. With `whileShown` the pictures are held only
/// while shown, for a window that shows them one at a time.
void addQuestionViews(std::vector<platform::ControlDesign>& controls, const std::string& area,
                      const exam::Test& test, bool whileShown);

/// The views of addQuestionViews() show `test` from now on: its pictures, in the places its
/// questions take, with its texts; the pictures shown before are let go.
void showTestViews(platform::Form& form, const exam::Test& test, bool whileShown);

/// The views of question k of addQuestionViews() show question k of `test` from now on, as
/// showTestViews() does for all.
void showTestQuestionViews(platform::Form& form, const exam::Test& test, int question,
                           bool whileShown);

/// Shows or hides question k's picture and, where it has one, its figure.
void showQuestionViews(platform::Form& form, const exam::Test& test, int question, bool visible);

/// A view of a worked solution or of a typical mistake, under the question area of question k,
/// hidden, its picture held only while shown and its text for a screen reader.
platform::ControlDesign noteView(std::string name, const platform::Rect& place,
                                 std::span<const unsigned char> picture, std::string_view text,
                                 int question);

/// The view named by `row` shows its picture, in its place, with its texts, from now on.
void showDesignedView(platform::Form& form, const platform::ControlDesign& row);

/// Question k of `test` at full resolution, with its figure, for the window that enlarges it.
platform::EnlargedPictures enlargedQuestion(const exam::Test& test, int question);

}  // namespace ui
