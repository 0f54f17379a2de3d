/*
 * Pings a host repeatedly and reduces the replies to one outcome.
 */
#include "update/Boot_Ping.h"

#include "platform/Icmp_Echo.h"

Ping_Run Run_Ping(Echo_Client& client, const QString& host, const std::function<void()>& between)
{
    const int64_t start = client.Now_Ms();
    const QByteArray data(Ping_Data);
    // Counts replies over the whole run, not in a row: reply, timeout, reply ends it as Found.
    int good = 0;
    bool latest_had_data = false;
    do {
        const Echo_Result r = client.Echo(host, data, Ping_Timeout_Ms);
        if (r.Result == Echo_Result::Error)
            return {Ping_Run::Error, r.Message};
        latest_had_data = r.Result == Echo_Result::Reply && r.Bytes_Received > 0;
        if (between)
            between();
        // Time is checked only after a request, so the last one may overrun Ping_Run_Ms.
        if (latest_had_data)
            ++good;
    } while (good < 2 && client.Now_Ms() - start <= Ping_Run_Ms);
    return {latest_had_data ? Ping_Run::Found : Ping_Run::Not_Found, {}};
}
