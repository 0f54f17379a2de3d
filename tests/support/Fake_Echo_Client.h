#pragma once

#include "platform/Icmp_Echo.h"

#include <QStringList>
#include <functional>

// An echo client on a clock of its own: each request takes the time the
// script gives it (the whole time-out when nothing comes back), so a ten
// second ping run finishes at once.
class Fake_Echo_Client final : public Echo_Client {
public:
    // Answer to request number n (from 0); the default never answers.
    std::function<Echo_Result(int n)> Script = [](int) { return Echo_Result{}; };
    int Reply_Ms = 3;

    int64_t Clock_Ms = 1'000'000;
    int Requests = 0;
    QStringList Hosts;
    QByteArray Last_Data;

    Echo_Result Echo(const QString& host, const QByteArray& data, int timeout_ms) override
    {
        Hosts.append(host);
        Last_Data = data;
        const Echo_Result r = Script(Requests++);
        Clock_Ms += r.Result == Echo_Result::Reply ? Reply_Ms : timeout_ms;
        return r;
    }
    int64_t Now_Ms() override { return Clock_Ms; }

    static Echo_Result Reply(int bytes = 24) { return {Echo_Result::Reply, bytes, {}}; }
    static Echo_Result Silence() { return {}; }
    static Echo_Result Failure(const QString& why) { return {Echo_Result::Error, 0, why}; }
};
