#pragma once

#include <QString>
#include <functional>

class Echo_Client;

// The connection check of the Ethernet update: echo requests to the host
// until two replies with data came back or ten seconds have passed. The
// outcome is that of the latest reply, so a converter that answered early in
// the run and then fell silent is not found.
struct Ping_Run {
    enum Outcome { Found, Not_Found, Error };
    Outcome Result = Not_Found;
    QString Message;  // for Error: why the host could not be pinged
};

inline constexpr const char* Ping_Data = "abcdefghijklmnopqrstuvwa";
inline constexpr int Ping_Timeout_Ms = 400;
inline constexpr int Ping_Run_Ms = 10'000;

// The run's outcome for host; between, when given, runs after every request
// (the dialog keeps its window alive there).
Ping_Run Run_Ping(Echo_Client& client, const QString& host, const std::function<void()>& between = {});
