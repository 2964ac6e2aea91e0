#include "server/Client.h"

#include "foundation/Debug.h"
#include "foundation/XmlDocument.h"
#include "foundation/XmlNodes.h"
#include "server/InputBudget.h"
#include "server/MessageScan.h"

#include <algorithm>
#include <utility>

namespace Server {

namespace {

constexpr QLatin1StringView MessageTag{"_t"};
constexpr QByteArrayView StartMarker{"<_t>"};
constexpr QByteArrayView EndMarker{"</_t>"};

/// What the socket may read ahead in one turn of the event loop.
constexpr qint64 ReadBufferSize = 1 << 16;

/// A peer that leaves more than this unread is not listening, and is not worth the memory.
constexpr qint64 MaximumUnsentSize = 4 * Client::MaximumMessageSize;

int nextId = 0;

} // namespace

Client::Client(QObject* parent, QTcpSocket* socket) : QObject(parent), Counter("Client"), id_(nextId++), socket_(socket)
{
    Debug::entry();
    socket_->setReadBufferSize(ReadBufferSize);
    connect(socket_, &QTcpSocket::connected, this, &Client::_forgetInput);
    connect(socket_, &QTcpSocket::connected, this, &Client::_sendCommands);
    connect(socket_, &QTcpSocket::readyRead, this, &Client::_readMessage);
}

Client::~Client()
{
    setInputBudget(nullptr);
}

void Client::setAccount(const PeerAccount& account)
{
    account_ = account;
    elementsPerRead_ = account.isOwn() ? std::numeric_limits<int>::max() : MaximumElementsPerRead;
    traceAllowance_ = account.isOwn() ? nullptr : &ownTraceAllowance_;
}

void Client::shareTraceAllowance(qint64* allowance)
{
    if (traceAllowance_)
        traceAllowance_ = allowance;
}

void Client::setInputBudget(InputBudget* budget)
{
    if (budget_) {
        budget_->change(-pendingSize_);
        budget_->remove(this);
    }
    budget_ = budget;
    if (budget_) {
        budget_->add(this);
        budget_->change(pendingSize_);
    }
}

void Client::close()
{
    _forgetInput();
    socket_->abort();
}

bool Client::sendCommand(const ServerCommand& command)
{
    commands_.append(command);
    if (socket_->state() == QAbstractSocket::ConnectedState)
        _sendCommands();
    return true;
}

void Client::_sendCommands()
{
    if (commands_.isEmpty())
        return;

    if (socket_->bytesToWrite() > MaximumUnsentSize) {
        Debug::line(1, "Client::_sendCommands - the peer does not read. Closing.");
        socket_->abort();
        return;
    }

    QDomDocument document;
    QDomNode message = document.appendChild(document.createElement(MessageTag));
    for (const ServerCommand& command : std::exchange(commands_, {}))
        message.appendChild(command.domElement(document));

    socket_->write(document.toString(1).toUtf8() + '\n');
    socket_->flush();
}

bool Client::_readMessage()
{
    // The read that was put off comes first.
    if (readsLater_)
        return false;

    // Each unknown name that another account sends would be a line of the trace, shown by default.
    const Debug::Allowance allowance(traceAllowance_);

    handedOn_ = 0;
    _deliverCompleteMessages(); // those that waited for this read
    bool hasRead = false;
    while (_mayHandOn() && socket_->isOpen() && socket_->bytesAvailable() > 0) {
        const qint64 wanted = std::min(socket_->bytesAvailable(), MaximumMessageSize - pendingSize_);
        if (wanted <= 0) {
            Debug::line(1, "Client::_readMessage - message too long. Closing.");
            close();
            break;
        }
        if (budget_ && !budget_->take(*this, wanted)) {
            Debug::line(1, "Client::_readMessage - the connections hold too much input. Closing.");
            close();
            break;
        }

        const QByteArray bytes = socket_->read(wanted);
        if (bytes.isEmpty())
            break;

        hasRead = true;
        _setPendingSize(pendingSize_ + bytes.size());
        buffer_.append(bytes.constData()); // up to a zero byte, which no XML text holds
        _deliverCompleteMessages();
    }

    if (!_mayHandOn() && socket_->isOpen() && (!buffer_.isEmpty() || socket_->bytesAvailable() > 0))
        _readLater();
    return hasRead;
}

/// The socket does not tell again of what it holds already.
void Client::_readLater()
{
    readsLater_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            readsLater_ = false;
            _readMessage();
        },
        Qt::QueuedConnection);
}

/// A message is read only when it is whole, and until it is, each byte is searched once.
void Client::_deliverCompleteMessages()
{
    bool hasCut = false;
    // Handling a command can close the connection, and then the rest is of no interest.
    while (socket_->isOpen() && _mayHandOn()) {
        if (messageStart_ < 0) {
            messageStart_ = _search(StartMarker);
            if (messageStart_ < 0)
                break;
            searched_ = messageStart_ + StartMarker.size();
        }
        const qsizetype marker = _search(EndMarker);
        if (marker < 0)
            break;

        const qsizetype end = marker + EndMarker.size();
        const QByteArray message = buffer_.mid(messageStart_, end - messageStart_);
        buffer_.remove(0, end);
        messageStart_ = -1;
        searched_ = 0;
        _setPendingSize(buffer_.size());
        hasSpoken_ = true;
        hasCut = true;
        _deliver(message);
    }

    // The memory of a long message goes back when it has been handled, not when the connection closes. Cutting off
    // the front of the bytes keeps it.
    if (hasCut)
        buffer_ = QByteArray(buffer_.constData(), buffer_.size());
}

/// Looks for the marker where the last search stopped. A read can end in the middle of a marker, whose start is then
/// looked at again.
qsizetype Client::_search(QByteArrayView marker)
{
    const qsizetype found = buffer_.indexOf(marker, searched_);
    const qsizetype end = found < 0 ? buffer_.size() : found + marker.size();
    searchedBytes_ += std::max<qsizetype>(end - searched_, 0);
    searched_ = found < 0 ? std::max(searched_, buffer_.size() - (marker.size() - 1)) : found;
    return found;
}

void Client::_deliver(const QByteArray& message)
{
    // Each message counts, also one that holds no command or does not parse, since reading it costs a parse; and so
    // does each command after its first.
    ++handedOn_;
    const QByteArray admitted = _admitted(message);
    if (admitted.isEmpty())
        return;
    parsedBytes_ += admitted.size();
    const QString text = QString::fromUtf8(admitted);
    XmlDocument document;
    if (!document.setContent(text)) {
        Debug::line(1, document.error());
        return;
    }

    bool isFirst = true;
    for (const QDomElement& element : Xml::children(document.documentElement())) {
        if (!std::exchange(isFirst, false))
            ++handedOn_;
        if (element.tagName() != ServerCommand::Tag) {
            Debug::line(0, "ServerCommand::_readMessage - unrecognized tagname: ", element.tagName());
            continue;
        }
        ServerCommand command(element);
        command.setClientId(id_);
        emit commandAvailable(command);
    }
}

/// What the parser may read of a message: of another account's, what the scan admits, which it decides before
/// anything else reads the message. Empty for none of it.
QByteArray Client::_admitted(const QByteArray& message)
{
    if (elementsPerRead_ == std::numeric_limits<int>::max())
        return message;

    const MessageScan scan(message, {elementsPerRead_, MaximumElementsPerCommand, XmlDocument::MaximumAttributes});
    scannedBytes_ += scan.scannedBytes();
    switch (scan.result()) {
    case MessageScan::Whole:
        return message;
    case MessageScan::Cut:
        Debug::line(1, "Client::_deliver - another account's message holds too many elements. The rest is ignored.");
        return message.first(scan.admittedSize()) + EndMarker.toByteArray();
    case MessageScan::TooManyAttributes:
        Debug::line(1, "Client::_deliver - an element of another account's message has too many attributes. It is "
                       "ignored.");
        return {};
    case MessageScan::NotFollowed:
        Debug::line(1, "Client::_deliver - another account's message is not XML as it is read. It is ignored.");
        return {};
    }
    return {};
}

void Client::_forgetInput()
{
    buffer_.clear();
    messageStart_ = -1;
    searched_ = 0;
    _setPendingSize(0);
}

void Client::_setPendingSize(qsizetype size)
{
    if (budget_)
        budget_->change(size - pendingSize_);
    pendingSize_ = size;
}

} // namespace Server
