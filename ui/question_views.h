#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/design.h"
#include "platform/form.h"

namespace ui {

/// A picture of the bank as the windows show it: a compressed black-and-white bitmap whose white
/// shows what lies beneath.
platform::Picture bankPicture(std::span<const unsigned char> bytes, bool stretch = false);

/// The 27 views of the question area named `area` (Image1..Image25, Imagedp8, Imagedp9), hidden,
/// in their stacking order: each figure just above its own question's picture. Each question's
/// picture carries its text as the view's accessible name and description. With `whileShown` the
/// pictures are held only while shown, for a window that shows them one at a time.
void addQuestionViews(std::vector<platform::ControlDesign>& controls, const std::string& area,
                      bool whileShown);

/// Shows or hides question k's picture and, where it has one, its figure.
void showQuestionViews(platform::Form& form, int question, bool visible);

}  // namespace ui
