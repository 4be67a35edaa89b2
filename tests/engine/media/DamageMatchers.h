// Shared by the decoder tests: runs a decode that must fail and checks that
// its message names the damaged item.
#pragma once

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

template <typename Decode>
void expectRejected(Decode&& decode, const std::string& expectedStart,
                    const std::string& expectedDetail = {}) {
    try {
        decode();
        ADD_FAILURE() << "no error; expected one starting \"" << expectedStart << "\"";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_EQ(message.rfind(expectedStart, 0), 0u) << message;
        EXPECT_NE(message.find(expectedDetail), std::string::npos) << message;
    }
}
