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
