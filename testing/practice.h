#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "testing/test.h"
#include "testing/test_results.h"

namespace exam {

/// The tests whose questions stand in for those of test number `ended`: every other one of
/// `tests`, those not taken in this run first, in number order, then the ones taken, the one taken
/// longest ago first.
std::vector<Test> practiceVariants(std::span<const Test> tests, int ended,
                                   const TestResults& results);

/// How one topic practised came out: the question number it has in every test, how many of its
/// variants were answered, and whether the last of them was answered right.
struct TopicOutcome {
    int topic = 0;
    int attempts = 0;
    bool solved = false;

    friend bool operator==(const TopicOutcome&, const TopicOutcome&) = default;
};

/// Practice on the topics missed in a test: topic by topic, in the order given, the question of
/// the same number in one variant after another. A right answer ends a topic, and so does a wrong
/// one to its last variant; a wrong answer before that goes on to the next variant of the topic.
/// Nothing of the test it follows changes.
class Practice {
  public:
    /// Practice on `topics` (question numbers) over `variants`, tried in this order.
    Practice(std::vector<int> topics, std::vector<Test> variants);

    /// Whether every topic is done (at once when there is no topic, or no variant, to practise).
    bool done() const { return topicPlace_ >= static_cast<int>(topics_.size()); }
    /// The topic of the question asked now: its question number.
    int topic() const { return topics_[topicPlace_]; }
    /// The test whose question is asked now.
    const Test& variant() const { return variants_[variantPlace_]; }
    /// The counter's numbers: the topic's place among the topics (1-based), how many topics
    /// there are, and the variant's place among those tried on the topic (1-based).
    int topicNumber() const { return topicPlace_ + 1; }
    int topicCount() const { return static_cast<int>(topics_.size()); }
    int variantNumber() const { return variantPlace_ + 1; }

    /// Answers the question asked now with option 1..4. Returns false and changes nothing once
    /// it is answered, when all is done, or for any other option.
    bool answer(int option);
    /// The option the question asked now was answered with; none while it waits for an answer.
    std::optional<int> answered() const { return answered_; }
    /// Goes on after an answer: to the next variant of the topic after a wrong one, else to the
    /// next topic. Returns false and changes nothing before an answer.
    bool next();

    /// The topics done so far, in order.
    const std::vector<TopicOutcome>& outcomes() const { return outcomes_; }

  private:
    std::vector<int> topics_;
    std::vector<Test> variants_;
    int topicPlace_ = 0;
    int variantPlace_ = 0;
    std::optional<int> answered_;
    std::vector<TopicOutcome> outcomes_;
};

/// The practice's counter: «Тема 3 из 7, вариант 2».
std::string practiceCounter(const Practice& practice);

/// The verdict on an answer: «Верно.» or «Неверно. Верный ответ: 2.».
std::string practiceVerdict(const Test& test, int question, int option);

/// The practice's summary: a line a topic practised, and what to read again.
struct PracticeSummary {
    /// «Закон Ома для полной цепи — со второй попытки», «… — не решено».
    std::vector<std::string> topics;
    /// «Повторите: закон Ома для полной цепи; фотоэффект», the topics not solved at the first
    /// attempt; empty when there are none.
    std::string again;

    friend bool operator==(const PracticeSummary&, const PracticeSummary&) = default;
};

/// The summary of the topics done; `topicName` names topic k.
PracticeSummary practiceSummary(const std::vector<TopicOutcome>& outcomes,
                                const std::function<std::string_view(int)>& topicName);

/// The summary as one text: a line a topic, then, after a blank line, what to read again.
std::string practiceSummaryText(const PracticeSummary& summary);

}  // namespace exam
