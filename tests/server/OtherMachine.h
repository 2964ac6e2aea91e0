#pragma once

#include <QCoreApplication>
#include <QHostAddress>
#include <QProcess>
#include <QStringList>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

/// A second machine on a cable to this one: a network namespace, joined to this one by a pair of virtual interfaces.
/// Only root can make one.
class OtherMachine
{
public:
    OtherMachine()
    {
        if (::geteuid() != 0) {
            failure_ = "only root can make a network namespace";
            return;
        }

        // Each process has its own names and its own small network, so that tests beside each other do not meet.
        const qint64 pid = QCoreApplication::applicationPid();
        name_ = QString("dravinote-%1").arg(pid);
        ownInterface = QString("dvn%1a").arg(pid);
        const QString otherInterface = QString("dvn%1b").arg(pid);
        const quint32 network = QHostAddress("198.18.0.0").toIPv4Address() + quint32(pid % 32768) * 4;
        ownAddress = QHostAddress(network + 1);
        address = QHostAddress(network + 2);

        if (!(failure_ = _ip("netns add " + name_)).isEmpty()) {
            name_.clear();
            return;
        }
        const QString inside = "netns exec " + name_ + ' ';
        for (const QString& command : {
                 "link add " + ownInterface + " type veth peer name " + otherInterface + " netns " + name_,
                 "addr add " + ownAddress.toString() + "/30 dev " + ownInterface,
                 "link set " + ownInterface + " up",
                 inside + "ip addr add " + address.toString() + "/30 dev " + otherInterface,
                 inside + "ip link set " + otherInterface + " up",
             }) {
            if (!(failure_ = _ip(command)).isEmpty())
                return;
        }

        // Without duplicate detection, the address can be used at once.
        if (_ip("-6 addr add fe80::d1/64 dev " + ownInterface + " nodad").isEmpty())
            ownLinkLocal = QHostAddress("fe80::d1%" + ownInterface);
    }

    ~OtherMachine()
    {
        // At once: the pair of interfaces would go with the namespace, but only some time after.
        if (!name_.isEmpty()) {
            _ip("link delete " + ownInterface);
            _ip("netns delete " + name_);
        }
    }

    Q_DISABLE_COPY_MOVE(OtherMachine)

    bool isUp() const { return failure_.isEmpty(); }
    const QString& failure() const { return failure_; }

    /// Runs a function on the other machine: the sockets that it makes belong there.
    template <class Function>
    auto inside(Function function) const -> decltype(function())
    {
        const int own = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
        const int other = ::open(qPrintable("/run/netns/" + name_), O_RDONLY | O_CLOEXEC);
        const bool entered = ::setns(other, CLONE_NEWNET) == 0;
        auto result = entered ? function() : decltype(function())();
        if (entered && ::setns(own, CLONE_NEWNET) != 0)
            qFatal("cannot come back from the other machine");
        ::close(other);
        ::close(own);
        return result;
    }

    /// This machine's end of the cable.
    QString ownInterface;
    QHostAddress ownAddress;
    /// Null where this machine speaks no IPv6.
    QHostAddress ownLinkLocal;
    /// The other machine's end.
    QHostAddress address;

private:
    /// Empty when it succeeds, else why it failed.
    static QString _ip(const QString& arguments)
    {
        QProcess ip;
        ip.setProcessChannelMode(QProcess::MergedChannels);
        ip.start("ip", QProcess::splitCommand(arguments));
        if (!ip.waitForFinished())
            return "cannot run ip (of iproute2): " + ip.errorString();
        if (ip.exitStatus() == QProcess::NormalExit && ip.exitCode() == 0)
            return {};
        return "ip " + arguments + " fails: " + QString::fromLocal8Bit(ip.readAll()).trimmed();
    }

    QString name_;
    QString failure_;
};
