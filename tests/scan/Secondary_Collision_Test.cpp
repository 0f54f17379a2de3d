#include "scan/Scan_Frames.h"
#include "support/scan/Converter_Bytes.h"
#include "support/scan/Sim_Scan.h"

#include <gtest/gtest.h>

// The usual collision of a secondary search on a real line: two meters take
// the select, their acknowledgements arrive as one clean E5, and only the
// answer to REQ_UD2 is damaged. The search then goes one digit deeper below
// that prefix until the select takes one meter alone.
TEST(Gateway_Scan, Secondary_Search_Goes_Deeper_After_A_Damaged_Answer_To_REQ_UD2)
{
    Sim_Scan s("127.0.0.42", Roomy_Timing());
    ASSERT_TRUE(s.Sim.Bound());
    s.Sim.Bus.Acknowledgements_Merge = true;
    s.Sim.Bus.Meters.push_back(Sim_Meter::Of(1, 0x12345678, {"04 13 11 00 00 00"}));
    s.Sim.Bus.Meters.push_back(Sim_Meter::Of(2, 0x12345699, {"04 13 22 00 00 00"}));
    s.Params.Scan_Type = saSecondaryAddress;

    const Scan_Outcome outcome = s.Run();
    ASSERT_EQ(outcome.Result, 1) << outcome.Error.toStdString();
    EXPECT_EQ(s.Found(), (std::vector<uint32_t>{0x12345678, 0x12345699}));
    const auto meters = s.Meters();
    ASSERT_EQ(meters.size(), 2u);
    ASSERT_EQ(meters[0]->List_Var.size(), 1u);
    ASSERT_EQ(meters[1]->List_Var.size(), 1u);
    EXPECT_EQ(meters[0]->List_Var[0]->dato_A, 0x11);
    EXPECT_EQ(meters[1]->List_Var[0]->dato_A, 0x22);

    // Every select was answered by a clean E5 or NO_SLAVE; the collisions
    // came in answer to REQ_UD2 only, once for each of the six shared digits.
    const QByteArray req_ud2_first = Hex("10 7B FD 78 16");
    int damaged_answers = 0;
    for (size_t i = 0; i + 1 < s.Sim.Log.size(); ++i) {
        const Gateway_Simulator::Log_Entry& sent = s.Sim.Log[i];
        const Gateway_Simulator::Log_Entry& answer = s.Sim.Log[i + 1];
        if (!sent.From_Program || answer.From_Program)
            continue;
        if (sent.Bytes.startsWith(Hex("68 0B 0B 68"))) {
            EXPECT_TRUE(answer.Bytes == Hex("E5") || answer.Bytes == Converter_Bytes::No_Slave)
                << answer.Bytes.toHex().toStdString();
        }
        if (sent.Bytes == req_ud2_first && answer.Bytes == Bus_Model::Collision())
            ++damaged_answers;
    }
    EXPECT_EQ(damaged_answers, 6);
}
