#include "update/Boot_Address.h"

#include <gtest/gtest.h>

TEST(Boot_Address, Valid_IP_Splits_Four_Parts_Of_0_To_255_As_Written)
{
    struct Row {
        const char* Text;
        std::optional<std::array<QString, 4>> Parts;
    };
    using P = std::array<QString, 4>;
    const Row rows[] = {
        {"192.168.2.205", P{"192", "168", "2", "205"}},
        {" 10 . 010 .0. 7 ", P{"10", "010", "0", "7"}},  // trimmed, leading zeros kept
        {"0.0.0.0", P{"0", "0", "0", "0"}},
        {"10.0.0", std::nullopt},
        {"1.2.3.4.5", std::nullopt},  // the rest after the third dot is no number
        {"256.1.1.1", std::nullopt},
        {"1.2.3.-1", std::nullopt},
        {"a.b.c.d", std::nullopt},
        {"1..2.3", std::nullopt},  // an empty part is no number
        {"", std::nullopt},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Valid_IP(QString::fromLatin1(r.Text)), r.Parts) << r.Text;
    EXPECT_EQ(Join_Octets({"192", " 168", "2", "x"}), QStringLiteral("192. 168.2.x"));
}
