/*
 * Starts an external program and holds its caller until that program ends or a time limit passes,
 * while a local event loop keeps handling events. A shared table of processes, keyed by resolved
 * path, lets Start_Refusal turn down a second start, even one made from inside that loop. The
 * QProcess is deleted at once on a failed start or a normal end; after a time-out a handler does
 * it when the program finishes.
 */
#include "platform/Start_Program.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTimer>

namespace {
// Programs started here that may still run, by their full path. A program
// left running after a time-out stays listed until it ends.
QHash<QString, QProcess*>& Running()
{
    // Built on the first call and shared by all later ones. It has no lock, so starts belong on
    // one thread.
    static QHash<QString, QProcess*> running;
    return running;
}

QString Key(const QString& program)
{
    // The canonical path resolves links and dots, so two spellings of one file share a key. It is
    // empty for a missing file, hence the fallback.
    const QFileInfo info(program);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

Start_Result Failure(Start_Result::Status status, const QString& message)
{
    Start_Result r;
    r.Result = status;
    r.Message = message;
    return r;
}
}  // namespace

std::optional<Start_Result> Start_Refusal(const QString& program)
{
    if (QProcess* earlier = Running().value(Key(program)); earlier && earlier->state() != QProcess::NotRunning)
        return Failure(
            Start_Result::Already_Running,
            QStringLiteral("The program %1 is still running. Wait until it has ended before starting it again.")
                .arg(program));
    return std::nullopt;
}

Start_Result Start_Program(const QString& program, const QStringList& arguments, uint8_t tipo,
                           std::chrono::milliseconds wait_limit)
{
    const QString key = Key(program);
    if (std::optional<Start_Result> refusal = Start_Refusal(program))
        return *refusal;

    const QFileInfo info(program);
    if (program.isEmpty() || !info.isFile() || !info.isExecutable())
        return Failure(
            Start_Result::Not_Started,
            QStringLiteral("The program %1 could not be started: the file is missing or not executable.").arg(program));

    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setWorkingDirectory(info.absolutePath());
    process->setStandardInputFile(QProcess::nullDevice());
    if (tipo == 0) {
        process->setProcessChannelMode(QProcess::ForwardedChannels);
    } else {
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
    }

    QEventLoop loop;
    QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);

    // Registered before the loop below runs, so a start made from one of its events finds this
    // entry.
    Running().insert(key, process);
    process->start();
    if (!process->waitForStarted()) {
        const QString reason = process->errorString();
        Running().remove(key);
        delete process;
        return Failure(Start_Result::Not_Started,
                       QStringLiteral("The program %1 could not be started: %2").arg(program, reason));
    }

    // Events keep flowing while we wait, so the windows repaint; a second
    // start of this program from inside them is refused above.
    limit.start(wait_limit);
    // If the program has already ended, its finished signal is past and the loop would run on
    // until the limit.
    if (process->state() != QProcess::NotRunning)
        loop.exec();

    if (process->state() == QProcess::NotRunning) {
        Running().remove(key);
        delete process;
        return Failure(Start_Result::Ended, {});
    }

    // Still running: leave it so, and forget it once it ends.
    QObject::disconnect(process, nullptr, &loop, nullptr);
    QObject::connect(process, &QProcess::finished, process, [key, process] {
        // A later start under the same key may have replaced the entry, which must then stay.
        if (Running().value(key) == process)
            Running().remove(key);
        // This runs inside the process's own signal, so deletion waits for the event loop.
        process->deleteLater();
    });
    return Failure(Start_Result::Timed_Out,
                   QStringLiteral("The program %1 was still running after %2 s; it was left running.")
                       .arg(program)
                       .arg(wait_limit.count() / 1000.0));
}
