#pragma once

// moc cannot parse the standard <compare> header that Uuid.h pulls in.
#ifndef Q_MOC_RUN
#include "model/Uuid.h"
#endif

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <unordered_set>
#include <vector>

namespace ostrel {

class CompressionQueue;
class WindowModel;

// The file table's behaviour over the queue and the window's selection: selection by click,
// Ctrl+click, Shift+click, Ctrl+A and the arrow keys; the context menu's targets and wording; Delete,
// double-click and the row buttons.
class FileTableViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/WindowModel.h")
    Q_PROPERTY(ostrel::WindowModel* windowModel READ windowModel WRITE setWindowModel NOTIFY windowModelChanged)
    Q_PROPERTY(int currentRow READ currentRow NOTIFY currentRowChanged)
    Q_PROPERTY(int contextTargetCount READ contextTargetCount NOTIFY contextMenuChanged)
    Q_PROPERTY(QString contextRevealTitle READ contextRevealTitle NOTIFY contextMenuChanged)
    Q_PROPERTY(QString contextRemoveTitle READ contextRemoveTitle NOTIFY contextMenuChanged)
    Q_PROPERTY(bool contextCanCopyPath READ contextCanCopyPath NOTIFY contextMenuChanged)

public:
    using QObject::QObject;

    WindowModel* windowModel() const { return windowModel_; }
    void setWindowModel(WindowModel* windowModel);

    // The row the keyboard moves from; -1 before the first click.
    int currentRow() const;

    // modifiers: Qt::KeyboardModifiers of the click. Plain selects the row alone, Ctrl toggles it,
    // Shift selects the range from the last plainly or Ctrl-clicked row (added to the selection
    // with Ctrl+Shift).
    Q_INVOKABLE void clickRow(int row, int modifiers);
    Q_INVOKABLE void selectAll();
    // Up/Down: moves to the neighbouring row and selects it; with `extendSelection` (Shift) the
    // range from the anchor grows instead.
    Q_INVOKABLE void moveCurrentRow(int delta, bool extendSelection);
    // Home/End: the same to a given row (clamped to the table).
    Q_INVOKABLE void moveCurrentRowTo(int row, bool extendSelection);

    // Eye button and double-click.
    Q_INVOKABLE void previewRow(int row);
    Q_INVOKABLE void removeRow(int row);
    // The Delete command: all selected rows, nothing during a run.
    Q_INVOKABLE void deleteSelection();
    // The file a row's folder button shows: the output once written, else the source.
    Q_INVOKABLE QString revealPath(int row) const;

    // Opens the context menu over `clickedRow` (-1: blank space): the clicked row, or the whole
    // selection when the row is part of it; blank space targets the selection.
    Q_INVOKABLE void prepareContextMenu(int clickedRow);
    int contextTargetCount() const { return static_cast<int>(contextTargets_.size()); }
    QString contextRevealTitle() const;
    QString contextRemoveTitle() const;
    bool contextCanCopyPath() const { return contextTargets_.size() == 1; }
    Q_INVOKABLE void previewContextTarget();
    Q_INVOKABLE QStringList contextRevealPaths() const;
    // The source file's path of the single target.
    Q_INVOKABLE QString contextCopyPath() const;
    Q_INVOKABLE void removeContextTargets();

Q_SIGNALS:
    void windowModelChanged();
    void currentRowChanged();
    void contextMenuChanged();

private:
    CompressionQueue* queue() const;
    std::optional<Uuid> idAt(int row) const;
    std::optional<int> rowOf(const std::optional<Uuid>& id) const;
    void select(std::unordered_set<Uuid> ids);
    void selectRange(int from, int to, bool addToSelection);
    void setCurrent(const std::optional<Uuid>& id);
    std::vector<Uuid> itemsInQueueOrder(const std::unordered_set<Uuid>& ids) const;
    QString revealPathOf(const Uuid& id) const;

    QPointer<WindowModel> windowModel_;
    // Ids, not rows: rows move when others are removed.
    std::optional<Uuid> current_;
    std::optional<Uuid> anchor_;
    std::unordered_set<Uuid> contextIds_;
    std::vector<Uuid> contextTargets_;
};

} // namespace ostrel
