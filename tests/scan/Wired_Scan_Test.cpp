#include "Scan_Fakes.h"
#include "scan/Scan_Frames.h"
#include "scan/Wired_Scan.h"

#include <gtest/gtest.h>

namespace {

// One wired scan over a fake transport, stepped by hand with a fake clock
// that moves Step_Ms per step (the production loop period).
struct Stepped_Scan {
    static constexpr uint32_t Step_Ms = 40;
    Fake_Scan_Clock Clock{1000};
    Fake_Transport Transport;
    Scan_Link Link{Transport, Clock};
    Scan_Flags Flags;
    Recording_Sink Sink;
    Wired_Scan_Params Params;
    Scan_Timing Timing = Scan_Timing::Production();
    std::unique_ptr<Wired_Scan> Machine;

    Stepped_Scan() { Params.IP_Address = QStringLiteral("127.0.0.1"); }
    void Start() { Machine = std::make_unique<Wired_Scan>(Params, Timing, Link, Flags, Sink); }
    void Step()
    {
        Machine->Step();
        Clock.Advance(Step_Ms);
    }
    // Steps until the closing sequence has run; false when it never does.
    bool Run(int max_steps = 100000)
    {
        if (!Machine)
            Start();
        for (int i = 0; i < max_steps && !Machine->Done(); ++i)
            Step();
        return Machine->Done();
    }
};

TEST(Wired_Scan, Silent_Converter_Gives_Result_2_After_Three_Disable_Tries)
{
    Stepped_Scan s;
    ASSERT_TRUE(s.Run());
    const QByteArray disable(Gateway_Text::Disable_Analyzer);
    EXPECT_EQ(s.Transport.Sent, (std::vector<QByteArray>{Gateway_Text::Enable_Analyzer, disable, disable, disable}));
    EXPECT_EQ(s.Flags.Result.load(), 2);
    EXPECT_EQ(s.Machine->Outcome().Result, 2);
    EXPECT_FALSE(s.Machine->Outcome().Finished_Report);
    EXPECT_FALSE(s.Machine->Outcome().Error.isEmpty());
    EXPECT_TRUE(s.Sink.Reports.empty());
}

}  // namespace
