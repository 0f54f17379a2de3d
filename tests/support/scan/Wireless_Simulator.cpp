/*
 * Plays a converter with a radio module behind a UDP socket, served by a thread of its own. Run
 * logs each datagram, remembers its sender as the peer and passes it to Handle, which answers the
 * converter's commands itself and, in configuration mode, gives the rest to the module's command
 * set. The test's thread meanwhile reads the log and key table or pushes telegrams, so the log,
 * the table and the peer's address are guarded by Mutex. Start must succeed before anything is
 * received.
 */
#include "Wireless_Simulator.h"

#include "scan/Wireless_Sequences.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <unistd.h>

Wireless_Simulator::Wireless_Simulator(const Options& options) : Opt(options) { }

Wireless_Simulator::~Wireless_Simulator()
{
    // The thread must have ended before the socket is closed, as Run polls and reads it until it
    // sees Stop.
    Stop.store(true);
    if (Thread.joinable())
        Thread.join();
    if (Socket >= 0)
        ::close(Socket);
}

// Returns an empty string on success, otherwise the reason. After a failure the socket stays open
// until the destructor closes it.
QString Wireless_Simulator::Start()
{
    Socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (Socket < 0)
        return QStringLiteral("no socket");
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(Opt.Port);
    if (::inet_pton(AF_INET, Opt.Address.toLatin1().constData(), &local.sin_addr) != 1)
        return QStringLiteral("not an address: ") + Opt.Address;
    if (::bind(Socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0)
        return QStringLiteral("cannot bind %1:%2").arg(Opt.Address).arg(Opt.Port);
    // Started only once the socket is bound, so Run never polls an unbound one.
    Thread = std::thread([this] { Run(); });
    return {};
}

namespace {

// Tries the bind on a socket of its own and closes it again, so the address is only probed and not
// reserved.
bool Can_Bind(const QString& address, uint16_t port)
{
    const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (s < 0)
        return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    const bool ok = ::inet_pton(AF_INET, address.toLatin1().constData(), &a.sin_addr) == 1 &&
                    ::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

}  // namespace

// Draws a random 127.x.y network, x and y from 1 to 250, with .1 for the program and .2 for the
// simulator. Local is only probed, while the simulator's own address is tested by starting on it.
// After 50 failed tries the result is null and Local holds the last address tried.
std::unique_ptr<Wireless_Simulator> Wireless_Simulator::On_Free_Addresses(Options options, QString& Local)
{
    std::random_device seed;
    std::mt19937 random(seed());
    for (int tries = 0; tries < 50; ++tries) {
        const QString net = QStringLiteral("127.%1.%2.").arg(1 + random() % 250).arg(1 + random() % 250);
        Local = net + '1';
        options.Address = net + '2';
        if (!Can_Bind(Local, options.Port))
            continue;
        auto sim = std::make_unique<Wireless_Simulator>(options);
        if (sim->Start().isEmpty())
            return sim;
    }
    return nullptr;
}

void Wireless_Simulator::Run()
{
    char buffer[4096];
    while (!Stop.load()) {
        pollfd p{Socket, POLLIN, 0};
        // The wait of 10 ms bounds how long the destructor waits for an idle thread to notice
        // Stop.
        if (::poll(&p, 1, 10) <= 0)
            continue;
        sockaddr_in from{};
        socklen_t from_size = sizeof from;
        const ssize_t n = ::recvfrom(Socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &from_size);
        if (n < 0)
            continue;
        const QByteArray datagram(buffer, qsizetype(n));
        {
            std::lock_guard lock(Mutex);
            // Logged before it is handled, and even when Silent: a test that finds a datagram in
            // the log can't yet count on its answer or its effect.
            Received.push_back(datagram);
            Has_Peer = true;
            // Address and port stay in network byte order, the form Send_To_Peer puts back into
            // its sockaddr_in.
            Peer_Address = from.sin_addr.s_addr;
            Peer_Port = from.sin_port;
        }
        if (!Silent.load())
            Handle(datagram);
    }
}

void Wireless_Simulator::Answer(const QByteArray& bytes)
{
    // Module_Command is set only while Handle runs a module's command set, so the converter's own
    // answers go out without the extra telegram.
    if (Module_Command && !Opt.Telegram_Before_Answer.isEmpty())
        Send_To_Peer(Opt.Telegram_Before_Answer);
    Send_To_Peer(bytes);
}

void Wireless_Simulator::Send_To_Peer(const QByteArray& bytes)
{
    sockaddr_in to{};
    {
        // The peer is copied under the lock and the sending done outside it. A caller must not
        // hold Mutex, which is taken here.
        std::lock_guard lock(Mutex);
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = Peer_Address;
        to.sin_port = Peer_Port;
    }
    ::sendto(Socket, bytes.constData(), size_t(bytes.size()), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

// Sends a datagram nobody asked for. Returns false while no datagram has arrived yet, since the
// peer is then unknown.
bool Wireless_Simulator::Push(const QByteArray& datagram)
{
    {
        std::lock_guard lock(Mutex);
        if (!Has_Peer)
            return false;
    }
    Send_To_Peer(datagram);
    return true;
}

void Wireless_Simulator::Handle(const QByteArray& datagram)
{
    if (datagram == Converter_Enable_Configuration_Mode()) {
        Configuration.store(true);
        Answer(Converter_Enabled_Answer());
    } else if (datagram == Converter_Type_Radio_Module()) {
        Answer(Converter_Module_Answer(Opt.Module));
    } else if (datagram == Converter_Disable_Configuration_Mode()) {
        // Without Confirm_Disable the command goes unanswered and both modes stay as they are.
        if (Opt.Confirm_Disable) {
            Configuration.store(false);
            Reception.store(false);
            Answer(Converter_Disabled_Answer());
        }
    } else if (Configuration.load()) {
        Module_Command = true;
        if (Opt.Module == rmTelit)
            Telit(datagram);
        else
            RadioCrafts(datagram);
        Module_Command = false;
    }
}

void Wireless_Simulator::Telit(const QByteArray& datagram)
{
    // The one command taken without AT in front and a carriage return at the end.
    if (datagram == "+++") {
        Reception.store(false);
    } else if (!datagram.startsWith("AT") || !datagram.endsWith('\r')) {
        return;  // the module answers commands only
    }
    Answer("OK\r");
    if (datagram == "ATO\r")
        Reception.store(true);
}

// A command may span several datagrams, and Next tells how the coming one is read. To store a key,
// 'K' is followed by a datagram with the position, say 03, and one with the key, which ends up in
// Table[3].Key; each of the three is answered with ">".
void Wireless_Simulator::RadioCrafts(const QByteArray& datagram)
{
    switch (Next) {
    case Expect::Memory:
        // Address and value pairs, up to the end byte.
        if (datagram == QByteArray(1, char(0xFF)))
            Next = Expect::Command;
        Answer(">");
        return;
    case Expect::Position:
        Table_Position = uint8_t(datagram.isEmpty() ? 0 : datagram[0]);
        Next = Expect::Data;
        Answer(">");
        return;
    case Expect::Data: {
        std::lock_guard lock(Mutex);
        // Creates the entry if the position is new. After 'A' the data is taken and acknowledged,
        // but neither field changes.
        Key_Entry& entry = Table[Table_Position];
        if (Table_Command == 'B')
            entry.Address = datagram;
        else if (Table_Command == 'K')
            entry.Key = datagram;
        Next = Expect::Command;
    }
        // Sent after the block has released Mutex, because Answer takes it again in Send_To_Peer.
        Answer(">");
        return;
    case Expect::Command:
        break;
    }
    if (datagram.size() != 1)
        return;
    const char command = datagram[0];
    if (command == 0x00) {
        Reception.store(false);
        Answer(">");
    } else if (command == '0') {
        Answer(QByteArray(256, char(0x11)) + '>');
    } else if (command == 'M') {
        Next = Expect::Memory;
        Answer(">");
    } else if (command == 'B' || command == 'K' || command == 'A') {
        Table_Command = command;
        Next = Expect::Position;
        Answer(">");
    } else if (command == 'X') {
        // This command gets no ">"; the module just starts to receive.
        Reception.store(true);
    }
}

std::vector<QByteArray> Wireless_Simulator::Log() const
{
    std::lock_guard lock(Mutex);
    return Received;
}

size_t Wireless_Simulator::Log_Size() const
{
    std::lock_guard lock(Mutex);
    return Received.size();
}

bool Wireless_Simulator::Wait_Until(const std::function<bool(const std::vector<QByteArray>&)>& done,
                                    int timeout_ms) const
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        // Works on a copy of the log, so done runs without the lock. It is tested before the
        // deadline, hence at least once even with a time-out of 0.
        if (done(Log()))
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Returns the index in the log of the first match at or after from, or -1 on time-out. Passing the
// last index plus 1 finds the next occurrence of the same datagram.
int Wireless_Simulator::Wait_For(const QByteArray& datagram, int timeout_ms, size_t from) const
{
    int found = -1;
    Wait_Until(
        [&](const std::vector<QByteArray>& log) {
            for (size_t i = from; i < log.size(); ++i)
                if (log[i] == datagram) {
                    found = int(i);
                    return true;
                }
            return false;
        },
        timeout_ms);
    return found;
}

std::map<int, Wireless_Simulator::Key_Entry> Wireless_Simulator::RadioCrafts_Table() const
{
    std::lock_guard lock(Mutex);
    return Table;
}
