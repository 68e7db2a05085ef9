// The read steps a scenario writes: each word becomes one notification or the
// completion, and a word that is none of them, or a count no read can report, is
// refused with a reason.
#include <gtest/gtest.h>

#include "platform/headless/read_script.h"

namespace {

TEST(ReadScript, WordsBecomeSteps) {
    std::string problem;
    const auto steps = headless::read_script("begin:10 data:4/10 ended:10 error:reset done:abc", problem);
    ASSERT_TRUE(steps) << problem;
    ASSERT_EQ(steps->size(), 5u);
    const auto& data = std::get<ReadProgress>((*steps)[1].what);
    EXPECT_EQ(data.status, read_status::data_arriving);
    EXPECT_EQ(data.bytes_read, 4);
    EXPECT_EQ(data.total, 10);
    EXPECT_EQ(std::get<ReadProgress>((*steps)[3].what).value, "reset");
    EXPECT_EQ(std::get<headless::ReadCompletion>((*steps)[4].what).bytes, "abc");
}

TEST(ReadScript, RefusesWhatNoReadReports) {
    for (const char* words : {"begin", "begin:-1", "begin:2147483648", "data:4", "data:4/x", "ended:", "wait:3",
                              "begin:1x"}) {
        SCOPED_TRACE(words);
        std::string problem;
        EXPECT_FALSE(headless::read_script(words, problem));
        EXPECT_NE(problem, "");
    }
}

}  // namespace
