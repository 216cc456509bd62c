#pragma once

#include <gtest/gtest.h>

#include <string>

/// Names each instance of a parameterised test after its row's `name`.
struct RowName {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row>& test) const {
        return test.param.name;
    }
};

/// Names each instance of a test parameterised by a test's number, or by a test, after it:
/// "Test2".
struct TestName {
    std::string operator()(const testing::TestParamInfo<int>& test) const {
        return "Test" + std::to_string(test.param);
    }
    template <typename Test>
    std::string operator()(const testing::TestParamInfo<Test>& test) const {
        return "Test" + std::to_string(test.param.number);
    }
};
