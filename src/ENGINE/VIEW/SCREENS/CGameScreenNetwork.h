#pragma once

#include "ENGINE/VIEW/SCREENS/COMMON/CPaperScreen.h"
#include "ENGINE/VIEW/SCREENS/COMMON/CRadioGroup.h"
#include "LIB/WIDGETS/CSimpleComboBox.h"

namespace vesk {

/// Where the user chooses how to reach a game server, on one page for each network kind. It refuses only characters:
/// the values are checked by whoever reads them. A port too large for an int reads as the largest int.
class CGameScreenNetwork : public CPaperScreen {
    Q_OBJECT

public:
    CGameScreenNetwork();

    /// A CGameNetworkDef::Kind; the setter ignores any other number.
    int networkID() const { return _radios->index(); }
    void setNetworkID(int networkID) { _radios->setIndex(networkID); }

    /// The setter ignores an address that the list does not offer.
    QString localAddress() const { return _editLocalAddress->data().toString(); }
    void setLocalAddress(const QString& address);

    /// The setter takes only 100 to 65535.
    int localPort() const;
    void setLocalPort(int port);

    // The two parts of "host:port". A text of another form is all host.
    QString remoteAddress() const;
    int remotePort() const;
    void setRemoteServer(const QString& server);

    QString remoteWebServer() const;
    void setRemoteWebServer(const QString& url);

private:
    CNode& addPage(const QString& label, qreal radioX, const QString& note);
    void addHostPage();
    void addClientPage();
    void addWebPage();
    void showPage(int networkID);

    CRadioGroup* _radios = add<CRadioGroup>();
    std::vector<CNode*> _pages;
    CSimpleComboBox* _editLocalAddress = nullptr;
    CMirroredEdit* _editLocalPort = nullptr;
    CMirroredEdit* _editRemoteAddress = nullptr;
    CMirroredEdit* _editURLAPIWebServer = nullptr;
};

} // namespace vesk
