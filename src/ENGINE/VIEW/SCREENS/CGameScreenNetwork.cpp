/*
 * Lays out three pages in the same place, one per radio button, and shows the page whose radio is
 * chosen. The radio's index, the page's index in _pages and the network kind are one and the same
 * number, so the pages must be added in the order of the kinds. Setters write into the fields, and
 * getters parse the field text anew at each call, so nothing is cached beside the widgets. Ports
 * from both address fields go through toPort(), which turns an empty text into the default port.
 */
#include "ENGINE/VIEW/SCREENS/CGameScreenNetwork.h"

#include "ENGINE/PROTOCOL/CGameNetworkDef.h"
#include "LIB/CStringUtils.h"
#include "PLATFORM/DEVICES/CNetworkInterfaces.h"

#include <QRegularExpression>

#include <limits>

namespace vesk {

namespace {

constexpr QPointF FIELD_PLACE(110, 230);
constexpr int FIELD_WIDTH = 380;

/// `digits` may be empty, or any number of them.
int toPort(const QString& digits)
{
    if (digits.isEmpty())
        return CGameNetworkDef::DEFAULT_LOCAL_PORT;
    bool fits = false;
    // Digits beyond the range of int make toInt() fail: "99999999999" gives the largest int, which
    // a range check can still reject, and not the 0 that toInt() returns.
    const int port = digits.toInt(&fits);
    return fits ? port : std::numeric_limits<int>::max();
}

QRegularExpressionMatch matchServer(const QString& text)
{
    static const QRegularExpression SERVER(R"(^\s*(?:\w+://)?(?<host>[^:/]+)(?::(?<port>\d+))?\s*$)");
    return SERVER.match(text);
}

} // namespace

CGameScreenNetwork::CGameScreenNetwork()
    : CPaperScreen("RImageTitleNetwork")
{
    // Before the pages, so that the open address list lies over it.
    addButton("RImageButtonOk", EVENT_NETWORK, {MIDDLE, 370});
    addHostPage();
    addClientPage();
    addWebPage();
    connect(_radios, &CRadioGroup::chosen, this, &CGameScreenNetwork::showPage);
}

// Appends one radio and one page per call, which keeps their indices equal. The caller fills the
// returned page with its own fields.
CNode& CGameScreenNetwork::addPage(const QString& label, qreal radioX, const QString& note)
{
    add<CCaption>(label, QPointF(radioX, 140), CCaption::TOP_CENTRE);
    _radios->addRadio({radioX, 180});

    CNode* page = add();
    // Tested before the push_back below, so that the first page alone starts visible.
    page->setVisible(_pages.empty());
    addCentred(*page, note, 290);
    _pages.push_back(page);
    return *page;
}

void CGameScreenNetwork::addHostPage()
{
    CNode& page = addPage("RImageLabelLANServer", 185, "RImagePromptLANServer");

    const QString defaultPort = QString::number(CGameNetworkDef::DEFAULT_LOCAL_PORT);
    _editLocalPort = addField(page, "RImageLabelLocalPort", {360, FIELD_PLACE.y()}, 140);
    _editLocalPort->setPrompt(defaultPort);
    _editLocalPort->setText(defaultPort);
    _editLocalPort->setRestrict("0-9");
    _editLocalPort->setSoftKeyboard(CSoftKeyboard::NUMBER);

    page.add<CCaption>("RImageLabelLocalAddress", FIELD_PLACE - LABEL_ROOM);
    _editLocalAddress = page.add<CSimpleComboBox>(230, FIELD_HEIGHT);
    _editLocalAddress->setPos(FIELD_PLACE);
    _editLocalAddress->setSoftened(true);
    // The first entry shows a localised text but carries the default address as its data, and
    // localAddress() reads the data. The list is filled once, at construction.
    _editLocalAddress->addItem(
        {LANG::getString("LANG_ANY_NETWORK_ADDRESS"), QString(CGameNetworkDef::DEFAULT_LOCAL_ADDRESS)});
    for (const QString& address : CNetworkInterfaces::instance().addressesIPv4())
        _editLocalAddress->addItem({address, address});
}

void CGameScreenNetwork::addClientPage()
{
    CNode& page = addPage("RImageLabelLANClient", 300, "RImagePromptLANClient");
    _editRemoteAddress = addField(page, "RImageLabelRemoteAddress", FIELD_PLACE, FIELD_WIDTH);
    _editRemoteAddress->setRestrict("a-zA-Z0-9.:_-");
    _editRemoteAddress->setSoftKeyboard(CSoftKeyboard::URL);
}

void CGameScreenNetwork::addWebPage()
{
    CNode& page = addPage("RImageLabelWEBClient", 415, "RImagePromptWebClient");
    _editURLAPIWebServer = addField(page, "RImageLabelURLAPIRemoteWeb", FIELD_PLACE, FIELD_WIDTH);
    _editURLAPIWebServer->setPrompt(CGameNetworkDef::DEFAULT_WEB_SERVER);
    _editURLAPIWebServer->setSoftKeyboard(CSoftKeyboard::URL);
}

// `networkID` must be a valid index into _pages. The web page takes no focus here.
void CGameScreenNetwork::showPage(int networkID)
{
    for (CNode* page : _pages)
        page->setVisible(page == _pages[networkID]);

    if (networkID == CGameNetworkDef::NETWORK_SERVER)
        _editLocalPort->setFocus();
    else if (networkID == CGameNetworkDef::NETWORK_CLIENT)
        _editRemoteAddress->setFocus();
}

void CGameScreenNetwork::setLocalAddress(const QString& address)
{
    // The selection is read again on each turn, so the search ends once the address is selected,
    // and an address that is already selected causes no selectItem() at all.
    for (int i = 0; i < _editLocalAddress->length() && localAddress() != address; ++i) {
        if (const auto item = _editLocalAddress->getItem(i); item && item->data == address)
            _editLocalAddress->selectItem(i);
    }
}

int CGameScreenNetwork::localPort() const
{
    return toPort(_editLocalPort->text());
}

void CGameScreenNetwork::setLocalPort(int port)
{
    // A text that already reads as this port stays as typed, such as "02000" for 2000. An empty
    // field also reads as the default port, so without the second test setting that port would
    // leave the field blank.
    if (CGameNetworkDef::isPort(port) && (port != localPort() || _editLocalPort->text().isEmpty()))
        _editLocalPort->setText(QString::number(port));
}

QString CGameScreenNetwork::remoteAddress() const
{
    const QString text = _editRemoteAddress->text();
    const QRegularExpressionMatch server = matchServer(text);
    return server.hasMatch() ? server.captured("host") : text;
}

int CGameScreenNetwork::remotePort() const
{
    // Without a match, or without a port in it, the capture is empty and toPort() returns the
    // default port.
    return toPort(matchServer(_editRemoteAddress->text()).captured("port"));
}

void CGameScreenNetwork::setRemoteServer(const QString& server)
{
    _editRemoteAddress->setText(CStringUtils::trim(server));
}

QString CGameScreenNetwork::remoteWebServer() const
{
    return CStringUtils::trim(_editURLAPIWebServer->text());
}

void CGameScreenNetwork::setRemoteWebServer(const QString& url)
{
    _editURLAPIWebServer->setText(CStringUtils::trim(url));
}

} // namespace vesk
