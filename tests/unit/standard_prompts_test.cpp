// The program's boxes over any backend: what the input box gives back.
#include <gtest/gtest.h>

#include "platform/message_boxes.h"

namespace {

using platform::Message;

// A backend whose input box hands back what the student typed.
class RecordingPrompts : public platform::StandardPrompts {
  public:
    using StandardPrompts::StandardPrompts;

    std::optional<std::string> chooseSaveFile(platform::SaveDialog&) override { return {}; }
    void showEnlarged(const platform::EnlargedPictures&) override {}

    std::string typed;

  protected:
    bool showMessage(const Message&) override { return true; }
    std::string askText(const std::string&, const std::string&, const std::string&) override {
        return typed;
    }
};

TEST(StandardPrompts, TheInputBoxGivesBackWhatTheProgramsCodePageHolds) {
    RecordingPrompts prompts("ege-physics");
    prompts.typed = "Петя😀\tИванов\u202E";
    EXPECT_EQ(prompts.inputText("Регистрация: 1 шаг из 4", "Введите Фамилию", ""), "Петя?Иванов?");
}

}  // namespace
