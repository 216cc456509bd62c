/*
 * Runs a practice round after a test and turns its outcomes into text. practiceVariants picks the
 * other tests, ordered by lastTaken. Practice holds the current topic place, the variant place and
 * one pending answer. answer records an option, and next judges it against the current variant's
 * key. After a wrong answer, while variants remain, next moves to the next variant of the same
 * topic; otherwise it records a TopicOutcome and moves to the next topic. practiceSummary and
 * practiceSummaryText then render those outcomes.
 */
#include "testing/practice.h"

#include <algorithm>

namespace exam {
namespace {

// «с первой попытки» … for the attempt that solved a topic; five tests give four at the most.
std::string attemptText(int attempt) {
    static constexpr const char* Ordinals[] = {"с первой", "со второй", "с третьей", "с четвёртой"};
    // attempt must be at least 1; 5 falls past the table and gives «с 5-й попытки».
    const std::string ordinal = attempt <= static_cast<int>(std::size(Ordinals))
                                    ? Ordinals[attempt - 1]
                                    : "с " + std::to_string(attempt) + "-й";
    return ordinal + " попытки";
}

// A topic's name as it stands inside a sentence: its first letter in lower case (the names are
// written as headings, none begins with a proper name).
std::string inSentence(std::string_view name) {
    std::string text(name);
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    if (!text.empty() && byte(0) >= 'A' && byte(0) <= 'Z') {
        // A Latin capital moves 32 places to its small letter.
        text[0] = static_cast<char>(byte(0) + ('a' - 'A'));
    } else if (text.size() >= 2 && byte(0) == 0xD0) {
        // UTF-8 of the Cyrillic capitals: А–П D0 90–9F, Р–Я D0 A0–AF, Ё D0 81.
        const unsigned char second = byte(1);
        if (second >= 0x90 && second <= 0x9F) {
            // А (D0 90) becomes а (D0 B0) by adding 0x20 to the second byte.
            text[1] = static_cast<char>(second + 0x20);
        } else if (second >= 0xA0 && second <= 0xAF) {
            text[0] = static_cast<char>(0xD1);
            // Р (D0 A0) becomes р (D1 80): the lead byte changes and the second byte drops 0x20.
            text[1] = static_cast<char>(second - 0x20);
        } else if (second == 0x81) {
            // Ё (D0 81) becomes ё (D1 91).
            text[0] = static_cast<char>(0xD1);
            text[1] = static_cast<char>(0x91);
        }
    }
    return text;
}

}  // namespace

std::vector<Test> practiceVariants(std::span<const Test> tests, int ended,
                                   const TestResults& results) {
    std::vector<Test> others;
    std::copy_if(tests.begin(), tests.end(), std::back_inserter(others),
                 [&](const Test& test) { return test.number != ended; });
    // Smaller lastTaken values come first; tests with equal values keep their order in `tests`.
    std::stable_sort(others.begin(), others.end(), [&](const Test& a, const Test& b) {
        return results.lastTaken(a.number) < results.lastTaken(b.number);
    });
    return others;
}

// With no variants the topics are dropped too, so no topic is asked without a variant to ask it
// from.
Practice::Practice(std::vector<int> topics, std::vector<Test> variants)
    : topics_(variants.empty() ? std::vector<int>() : std::move(topics)),
      variants_(std::move(variants)) {}

bool Practice::answer(int option) {
    // Refuses a second answer before next(), and any option outside 1..OptionCount.
    if (done() || answered_ || option < 1 || option > OptionCount) {
        return false;
    }
    answered_ = option;
    return true;
}

bool Practice::next() {
    if (!answered_) {
        return false;
    }
    // The answer is judged against the current variant's key for this topic.
    const bool right = *answered_ == variant().correctOption(topic());
    const bool lastVariant = variantNumber() == static_cast<int>(variants_.size());
    answered_.reset();
    // Example with 3 variants: wrong on 1 goes to 2, then to 3; a wrong answer on 3 records solved
    // = false with attempts 3.
    if (!right && !lastVariant) {
        ++variantPlace_;
        return true;
    }
    // The variant number at this moment is the number of attempts the topic took.
    outcomes_.push_back({topic(), variantNumber(), right});
    ++topicPlace_;
    variantPlace_ = 0;
    return true;
}

std::string practiceCounter(const Practice& practice) {
    return "Тема " + std::to_string(practice.topicNumber()) + " из " +
           std::to_string(practice.topicCount()) + ", вариант " +
           std::to_string(practice.variantNumber());
}

std::string practiceVerdict(const Test& test, int question, int option) {
    const int correct = test.correctOption(question);
    return option == correct ? "Верно." : "Неверно. Верный ответ: " + std::to_string(correct) + ".";
}

PracticeSummary practiceSummary(const std::vector<TopicOutcome>& outcomes,
                                const std::function<std::string_view(int)>& topicName) {
    PracticeSummary summary;
    for (const TopicOutcome& outcome : outcomes) {
        const std::string_view name = topicName(outcome.topic);
        summary.topics.push_back(std::string(name) + " — " +
                                 (outcome.solved ? attemptText(outcome.attempts) : "не решено"));
        // Only a topic solved on the first attempt stays out of the «Повторите» sentence.
        if (!outcome.solved || outcome.attempts > 1) {
            summary.again += (summary.again.empty() ? "Повторите: " : "; ") + inSentence(name);
        }
    }
    return summary;
}

std::string practiceSummaryText(const PracticeSummary& summary) {
    std::string text;
    for (const std::string& line : summary.topics) {
        text += (text.empty() ? "" : "\n") + line;
    }
    // A blank line separates the per-topic lines from the advice, which is left out when nothing
    // needs repeating.
    return summary.again.empty() ? text : text + "\n\n" + summary.again;
}

}  // namespace exam
