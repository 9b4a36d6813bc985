#pragma once

// moc cannot parse the standard <compare> header that Uuid.h pulls in.
#ifndef Q_MOC_RUN
#include "model/CompressionItem.h"
#include "model/Uuid.h"
#endif

#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <unordered_set>

namespace ostrel {

class CompressionQueue;

// State that belongs to the main window rather than to the queue: the sidebar, the drop highlight,
// the one alert, which shows what the queue (or anyone else) raises, the table's selection, the item
// the preview sheet shows and the requests for a file or folder chooser. Selection and preview
// follow the queue's rows: ids whose rows are removed leave them.
class WindowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(bool showSidebar READ showSidebar WRITE setShowSidebar NOTIFY showSidebarChanged)
    Q_PROPERTY(bool isDropTargeted READ isDropTargeted WRITE setIsDropTargeted NOTIFY isDropTargetedChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage WRITE setAlertMessage NOTIFY alertMessageChanged)
    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)
    Q_PROPERTY(QStringList selectedIds READ selectedIds WRITE setSelectedIds NOTIFY selectedItemIDsChanged)
    Q_PROPERTY(bool hasPreviewItem READ hasPreviewItem NOTIFY previewItemChanged)
    Q_PROPERTY(QString previewItemId READ previewItemId NOTIFY previewItemChanged)

public:
    // Shows the alerts `queue` raises and follows its rows.
    explicit WindowModel(CompressionQueue& queue, QObject* parent = nullptr);

    CompressionQueue& queue() const { return queue_; }

    bool showSidebar() const { return showSidebar_; }
    void setShowSidebar(bool show);
    bool isDropTargeted() const { return isDropTargeted_; }
    void setIsDropTargeted(bool targeted);
    // Empty text means no message.
    const QString& alertMessage() const { return alertMessage_; }
    void setAlertMessage(const QString& message);
    bool showAlert() const { return showAlert_; }
    void setShowAlert(bool show);

    Q_INVOKABLE void raiseAlert(const QString& message);

    const std::unordered_set<Uuid>& selectedItemIDs() const { return selectedItemIDs_; }
    void setSelectedItemIDs(std::unordered_set<Uuid> ids);
    QStringList selectedIds() const;
    void setSelectedIds(const QStringList& ids);

    // The row the preview shows, held by id and read from the live row, so a result that arrives
    // while it is shown is seen. previewItemChanged also follows changes of that row.
    std::optional<CompressionItem> previewItem() const;
    // An id without a row is ignored.
    void setPreviewItemID(std::optional<Uuid> id);
    bool hasPreviewItem() const { return previewItemID_.has_value(); }
    QString previewItemId() const;
    Q_INVOKABLE void previewItemWithId(const QString& id);
    Q_INVOKABLE void clearPreviewItem() { setPreviewItemID(std::nullopt); }
    Q_INVOKABLE void previewSelectedItem();

    // Asks the window to show a file or folder chooser (openPanelRequested); its choice goes to the
    // queue's addURLs.
    Q_INVOKABLE void presentOpenPanel(bool selectFolders);
    // Name filters of the file chooser: the glob patterns of the openable image types.
    static QStringList openPanelNameFilters();

Q_SIGNALS:
    void showSidebarChanged();
    void isDropTargetedChanged();
    void alertMessageChanged();
    void showAlertChanged();
    void selectedItemIDsChanged();
    void previewItemChanged();
    void openPanelRequested(bool selectFolders, const QString& message, const QStringList& nameFilters);

private:
    template <class T>
    void assignProperty(T& field, const T& value, void (WindowModel::*changed)());
    void dropRemovedRows();
    void followRowChanges(const QModelIndex& topLeft, const QModelIndex& bottomRight);

    CompressionQueue& queue_;
    bool showSidebar_ = true;
    bool isDropTargeted_ = false;
    QString alertMessage_;
    bool showAlert_ = false;
    std::unordered_set<Uuid> selectedItemIDs_;
    std::optional<Uuid> previewItemID_;
};

} // namespace ostrel
