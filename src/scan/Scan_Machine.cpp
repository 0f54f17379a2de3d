/*
 * Passes requests to the transport and queues the answers until the scan takes them, counting
 * those that find the queue full.
 */
#include "scan/Scan_Machine.h"

Scan_Link::Scan_Link(Scan_Transport& transport, const Scan_Clock& clock) : Transport(transport), Clock(clock)
{
    Transport.Set_Answer_Handler([this](const QByteArray& answer) { Put(answer); });
}

// The handler captures this object, so it must be removed before the object goes.
Scan_Link::~Scan_Link() { Transport.Set_Answer_Handler({}); }

void Scan_Link::Put(const QByteArray& answer)
{
    // An interceptor that returns true consumes the answer, which then never reaches the queue.
    if (Interceptor && Interceptor(answer))
        return;
    if (Waiting.size() >= Max_Waiting_Answers) {
        ++Overflow_Count;
        return;
    }
    Waiting.push_back(answer);
}

void Scan_Link::Send(const QByteArray& bytes, int timeout_ms)
{
    // Pending answers are drawn in first and then cleared, so a late reply is not taken for the
    // answer to this request.
    Transport.Read_Waiting();
    Waiting.clear();
    Timeout_Ms = timeout_ms;
    Transport.Send(bytes);  // a lost request ends in the time-out
    Start_Send = Clock.Now_Ms();
}

QByteArray Scan_Link::Take_Answer()
{
    if (Waiting.empty())
        return {};
    QByteArray a = std::move(Waiting.front());
    Waiting.pop_front();
    return a;
}

bool Scan_Link::TimeOut_Expired() const { return ::TimeOut_Expired(Start_Send, Timeout_Ms, Clock.Now_Ms()); }
