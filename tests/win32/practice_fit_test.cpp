// The practice window's texts at their longest, as the Windows controls draw them under Wine: the
// counter and the verdict on one line of their labels, the summary of every topic missed and none
// solved wrapped within its label.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/project1.h"
#include "data/tests.h"
#include "platform/win32/win32_control.h"
#include "platform/win32/win32_toolkit.h"
#include "platform/windows/wide.h"
#include "tests/support/scripted_prompts.h"

namespace {

// The size a label's text takes in its own font, broken into lines at `width` where wanted.
SIZE drawnSize(HWND label, const std::string& text, int width, bool wrap) {
    const HDC dc = GetDC(label);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    RECT place{0, 0, width, 0};
    const std::wstring wide = platform::widen(text);
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &place,
              DT_CALCRECT | DT_NOPREFIX | (wrap ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(dc, previous);
    ReleaseDC(label, dc);
    return {place.right, place.bottom};
}

TEST(PracticeFit, TheLongestTextsFitTheirLabels) {
    testsupport::ScriptedPrompts prompts;
    platform::win32::Win32Toolkit toolkit;
    toolkit.setPrompts(prompts);
    app::Program program(toolkit);
    std::vector<exam::TopicOutcome> outcomes;
    for (int topic = 1; topic <= bank::mostQuestions(); ++topic) {
        outcomes.push_back({topic, 4, false});
    }
    const std::string summary =
        exam::practiceSummaryText(exam::practiceSummary(outcomes, bank::topic));
    std::string longestTopic;
    for (int topic = 1; topic <= bank::mostQuestions(); ++topic) {
        longestTopic = std::max(longestTopic, std::string(bank::topic(topic)),
                                [](const auto& a, const auto& b) { return a.size() < b.size(); });
    }
    using namespace ui::form6;
    for (const auto& [name, text] : {std::pair{Counter, std::string("Тема 25 из 25, вариант 4")},
                                     {TopicLabel, longestTopic},
                                     {VerdictLine, std::string("Неверно. Верный ответ: 3.")},
                                     {Summary, summary}}) {
        const HWND label =
            dynamic_cast<platform::win32::Win32Control&>(program.Form6.form().control(name))
                .window();
        RECT room;
        GetClientRect(label, &room);
        const SIZE drawn = drawnSize(label, text, room.right, name == Summary);
        EXPECT_LE(drawn.cx, room.right) << name;
        EXPECT_LE(drawn.cy, room.bottom) << name << ": " << drawn.cy << " of " << room.bottom;
    }
}

}  // namespace
