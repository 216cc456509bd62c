#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/prompts.h"

namespace testsupport {

/// Dialogs answered from a script: each prompt must match the next expected one, or the test fails.
/// Every prompt shown is recorded for assertions.
class ScriptedPrompts : public platform::Prompts {
  public:
    enum class Kind { Inform, Warn, AskYesNo, InputText, ChooseSaveFile, ShowError, ShowEnlarged };

    struct Shown {
        Kind kind;
        std::string caption;  ///< Input box caption, save dialog or enlarged pictures' title.
        std::string text;     ///< Message text, input prompt, error text or pictures' description.
        bool operator==(const Shown&) const = default;
    };

    ScriptedPrompts& expectInform() { return expect(Kind::Inform, {}); }
    ScriptedPrompts& expectWarn() { return expect(Kind::Warn, {}); }
    ScriptedPrompts& expectError() { return expect(Kind::ShowError, {}); }
    ScriptedPrompts& expectEnlarged() { return expect(Kind::ShowEnlarged, {}); }
    ScriptedPrompts& answerYesNo(bool yes) { return expect(Kind::AskYesNo, yes ? "yes" : ""); }
    /// An input box answered with this text (OK); std::nullopt stands for Cancel.
    ScriptedPrompts& answerInput(std::optional<std::string> text);
    /// A save dialog confirmed with this name; std::nullopt stands for Cancel.
    ScriptedPrompts& answerSaveFile(std::optional<std::string> path);

    const std::vector<Shown>& shown() const { return shown_; }
    bool done() const { return script_.empty(); }

    void inform(const std::string& text) override;
    void warn(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    std::string inputText(const std::string& caption, const std::string& prompt,
                          const std::string& defaultText) override;
    std::optional<std::string> chooseSaveFile(platform::SaveDialog& dialog) override;
    void showError(const std::string& errorText) override;
    void showEnlarged(const platform::EnlargedPictures& pictures) override;

    /// The pictures of the last showEnlarged().
    const platform::EnlargedPictures& enlarged() const { return enlarged_; }

    ~ScriptedPrompts() override;

  private:
    struct Step {
        Kind kind;
        std::optional<std::string> answer;
    };
    ScriptedPrompts& expect(Kind kind, std::optional<std::string> answer);
    std::optional<std::string> next(Kind kind, std::string caption, std::string text);

    std::deque<Step> script_;
    std::vector<Shown> shown_;
    platform::EnlargedPictures enlarged_;
};

}  // namespace testsupport
