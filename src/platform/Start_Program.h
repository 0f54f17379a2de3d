#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <optional>

// Runs an external program (the update programs beside ours) and waits for it
// to end, at most Wait_Limit. The program and each argument are passed apart:
// no shell ever sees them. While waiting, the caller's event loop keeps
// running, so the windows stay painted; the call returns only when the
// program has ended, when the limit has passed (the program is left running),
// or at once when it cannot be started.
struct Start_Result {
    enum Status {
        Ended,  // the program ran and ended (its exit code is not examined)
        Not_Started,  // missing program, or the system refused to start it
        Timed_Out,  // still running after the limit; left running
        Already_Running,  // the same program started earlier still runs
    };
    Status Result = Not_Started;
    QString Message;  // empty for Ended; names the program otherwise

    bool Ok() const { return Result == Ended; }
};

inline constexpr std::chrono::milliseconds Start_Program_Limit{150'000};

// The refusal Start_Program would give now: Already_Running while an earlier
// start of the program still runs (after a time-out too). A caller that
// prepares input files for the program asks first, so a running program never
// sees them change under it.
std::optional<Start_Result> Start_Refusal(const QString& program);

// tipo 0 shows the program's window normally, any other value asks for it
// hidden; on this platform only the program itself can honour that, so a
// hidden start only keeps its standard input and output away from ours.
Start_Result Start_Program(const QString& program, const QStringList& arguments, uint8_t tipo,
                           std::chrono::milliseconds wait_limit = Start_Program_Limit);
