#ifndef SINGLEINSTANCE_H
#define SINGLEINSTANCE_H

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

// Keeps one running copy per executable file.
//
// The claim is a lock file in the temporary folder.  The copy that holds it,
// and only that copy, listens on a local socket of the same name (removing
// one that a copy which died left behind) and answers every later start,
// bringing the window given to setWindow() to the front.
//
// Construct it right after the application object.  If the holder answers
// within three seconds, anotherIsRunning() is true: the caller then ends at
// once with exit code 0.  Otherwise this copy starts, with the claim if it
// can take it.  If it cannot (a holder that is stopped or hung, a lock left
// by another user, a planted lock file, an unwritable temporary folder), it
// says why in a log line and asks again every second without blocking the
// event loop: it takes the claim once the holder is gone, and once the holder
// answers again it quits the event loop: the program ends with exit code 0,
// as a second start does, and as cleanly as on SIGTERM.  Of several copies
// without the claim, one takes it and answers the others, which end.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    bool anotherIsRunning() const { return otherCopyAnswered; }
    void setWindow(QWidget *window) { this->window = window; }

signals:
    void activationRequested();

private:
    void bringWindowToFront();
    static bool askRunningCopyToActivate(const QString &name);
    void listen();
    void askForClaim();

    const QString name;
    QLockFile claim;
    std::unique_ptr<QLocalServer> server; // while holding the claim
    std::unique_ptr<QLocalSocket> holder; // the link to its holder, while without it
    QTimer askAgain;
    QPointer<QWidget> window;
    bool otherCopyAnswered = false;
};

#endif // SINGLEINSTANCE_H
