#ifndef TIMESERVICE_H
#define TIMESERVICE_H

#include <QDateTime>

// The system's time service, systemd-timedated (org.freedesktop.timedate1 on
// the system bus), which the panel sets its clock through where it runs.
// Besides the system clock it sets the hardware clock, which keeps running
// while the panel PC is off: a time set only in the kernel would be lost
// on the next start.  It also enforces the system's rules: it refuses while
// automatic time synchronisation is on, and asks polkit whether the caller
// may set the time at all.
namespace TimeService {

enum class Outcome {
    Set,       // the service set the clock
    Refused,   // the service answered no, or did not answer in time
    NoService, // no system bus, or no time service on it: nothing was asked
};

// Asks the service to set the clock to `time`, without a password prompt,
// and waits at most five seconds for its answer, handling no events
// meanwhile.  A refusal leaves a warning in the log.
Outcome setTime(const QDateTime &time);

} // namespace TimeService

#endif // TIMESERVICE_H
