#include "ui/unit2.h"

#include "data/bank.h"
#include "ui/design_rows.h"

namespace ui {

platform::FormDesign form2Design() {
    using enum platform::ControlKind;
    platform::FormDesign design{.name = "Form2",
                                .caption = AppCaption,
                                .clientWidth = 645,
                                .clientHeight = 606,
                                .font = Regular11};
    // As designed: the panel keeps its default caption "Panel1", which the picture covers, and
    // both are a little larger than the window.
    design.controls = {
        {"Panel1", Panel, {0, 0, 649, 609}, "Panel1", Regular11},
        {"Image1",
         Image,
         {0, 0, 657, 609},
         "",
         Regular11,
         Shown,
         "Panel1",
         {.format = platform::PictureFormat::Jpeg, .bytes = bank::titleJpeg()},
         AppCaption},  // the title the picture carries in large letters
        {form2::NextButton, Button, {520, 577, 113, 17}, "Далее ", Regular11, Shown, "Panel1"},
    };
    design.tabOrder = {form2::NextButton};
    return design;
}

TForm2::TForm2(platform::Toolkit& toolkit) : form_(toolkit.createForm(form2Design())) {
    form_->control(form2::NextButton).onClick([this] { Button1Click(); });
    form_->show();
}

void TForm2::Button1Click() {
    form_->hide();
    if (testWindow_ != nullptr) {
        testWindow_->show();
    }
}

}  // namespace ui
