#include <gtest/gtest.h>
TEST(SaveDialog, Placeholder) {}
