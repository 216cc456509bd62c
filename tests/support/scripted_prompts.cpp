/*
 * Answers the program's dialogs from a queue of steps that a test fills beforehand, each filler
 * returning the object so calls chain. Every dialog method goes through next, which records what
 * was shown, takes the front step, checks its kind and hands back its answer. An empty queue or a
 * mismatched kind fails the test without stopping it. The destructor fails the test if any step
 * was never reached, so the script must follow the order in which the program opens its dialogs.
 */
#include "tests/support/scripted_prompts.h"

#include <gtest/gtest.h>

namespace testsupport {

ScriptedPrompts& ScriptedPrompts::expect(Kind kind, std::optional<std::string> answer) {
    script_.push_back({kind, std::move(answer)});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::answerInput(std::optional<std::string> text) {
    return expect(Kind::InputText, std::move(text));
}

ScriptedPrompts& ScriptedPrompts::answerSaveFile(std::optional<std::string> path) {
    return expect(Kind::ChooseSaveFile, std::move(path));
}

// The prompt is recorded before the script is checked, so even an unexpected prompt appears in
// shown().
std::optional<std::string> ScriptedPrompts::next(Kind kind, std::string caption, std::string text) {
    shown_.push_back({kind, caption, text});
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected prompt: " << caption << " " << text;
        return std::nullopt;
    }
    Step step = script_.front();
    script_.pop_front();
    // A mismatched kind still consumes the step and returns its answer, so the steps after it keep
    // their places.
    EXPECT_EQ(static_cast<int>(step.kind), static_cast<int>(kind))
        << "another prompt than expected: " << caption << " " << text;
    return step.answer;
}

void ScriptedPrompts::inform(const std::string& text) {
    next(Kind::Inform, {}, text);
}

void ScriptedPrompts::warn(const std::string& text) {
    next(Kind::Warn, {}, text);
}

bool ScriptedPrompts::askYesNo(const std::string& text) {
    // Only "yes", stored by answerYesNo(true), means Yes; answerYesNo(false) stores "", and an
    // exhausted script gives nullopt, both reading as No.
    return next(Kind::AskYesNo, {}, text).value_or("") == "yes";
}

std::string ScriptedPrompts::inputText(const std::string& caption, const std::string& prompt,
                                       const std::string& defaultText) {
    // A nullopt answer, meaning Cancel or an exhausted script, gives back the default text.
    return next(Kind::InputText, caption, prompt).value_or(defaultText);
}

std::optional<std::string> ScriptedPrompts::chooseSaveFile(platform::SaveDialog& dialog) {
    // The caption and text recorded are the title and the file name offered, taken before a
    // confirmed path overwrites that name.
    auto path = next(Kind::ChooseSaveFile, dialog.title, dialog.fileName);
    if (path) {
        dialog.fileName = *path;
    }
    return path;
}

void ScriptedPrompts::showError(const std::string& errorText) {
    next(Kind::ShowError, {}, errorText);
}

void ScriptedPrompts::showEnlarged(const platform::EnlargedPictures& pictures) {
    enlarged_ = pictures;
    next(Kind::ShowEnlarged, pictures.title, pictures.description);
}

ScriptedPrompts::~ScriptedPrompts() {
    EXPECT_TRUE(script_.empty()) << script_.size() << " expected prompts were never shown";
}

}  // namespace testsupport
