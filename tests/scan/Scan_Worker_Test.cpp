#include "Scan_Fakes.h"
#include "scan/Scan_Frames.h"
#include "scan/TMBusScanDecode.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(Scan_Worker, A_Transport_That_Will_Not_Open_Ends_The_Scan_With_Result_2)
{
    Scan_Thread thread(Scan_Timing::Compressed());
    TMBusScanDecode* scan = thread.Worker();
    scan->Set_Transport_Factory([](const Wired_Scan_Params&) {
        auto t = std::make_unique<Fake_Transport>();
        t->Open_Error = QStringLiteral("Cannot open the serial port /dev/none: gone");
        return t;
    });
    QSignalSpy finished(scan, &TMBusScanDecode::Scan_Finished);
    ASSERT_TRUE(scan->Start_Scan({}));
    ASSERT_TRUE(finished.wait(5000));
    const auto outcome = finished.at(0).at(0).value<Scan_Outcome>();
    EXPECT_EQ(outcome.Result, 2);
    EXPECT_EQ(outcome.Error, QStringLiteral("Cannot open the serial port /dev/none: gone"));
    EXPECT_FALSE(scan->InScan());
    EXPECT_EQ(scan->Result(), 2);
}

}  // namespace
