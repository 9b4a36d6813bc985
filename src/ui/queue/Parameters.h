/*
 * Offers the compression parameters' limits to QML as read-only objects. The QML singleton holds
 * one object per parameter, and each of these reads its numbers straight from an entry of the
 * range table, so limits are changed there and not here. Nothing changes after construction, which
 * is why the properties are CONSTANT and have no signals.
 */
#pragma once

#include "model/ParameterRanges.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

// One compression parameter as the controls offer it, from the table in model/ParameterRanges.h:
// sliders take their from, to and step here, quick-pick rows their values, labels their text.
class Parameter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each parameter comes from the Parameters singleton")
    Q_PROPERTY(int minimum READ minimum CONSTANT)
    Q_PROPERTY(int maximum READ maximum CONSTANT)
    Q_PROPERTY(int step READ step CONSTANT)
    // Empty for a parameter without quick picks.
    Q_PROPERTY(QList<int> quickPicks READ quickPicks CONSTANT)
    // Translated.
    Q_PROPERTY(QString label READ label CONSTANT)

public:
    // `range` is kept by reference and not copied: pass a table entry that outlives the object,
    // not a temporary.
    Parameter(const ParameterRange& range, QObject* parent);

    int minimum() const { return range_.minimum; }
    int maximum() const { return range_.maximum; }
    int step() const { return range_.step; }
    QList<int> quickPicks() const;
    QString label() const;

private:
    const ParameterRange& range_;
};

// Every compression parameter, one property each, named as the options' fields.
class Parameters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ostrel::Parameter* lossyQuality READ lossyQuality CONSTANT)
    Q_PROPERTY(ostrel::Parameter* colors READ colors CONSTANT)
    Q_PROPERTY(ostrel::Parameter* speed READ speed CONSTANT)
    Q_PROPERTY(ostrel::Parameter* minQuality READ minQuality CONSTANT)
    Q_PROPERTY(ostrel::Parameter* maxQuality READ maxQuality CONSTANT)
    Q_PROPERTY(ostrel::Parameter* previewPngQuality READ previewPngQuality CONSTANT)
    Q_PROPERTY(ostrel::Parameter* resizeLongEdge READ resizeLongEdge CONSTANT)
    Q_PROPERTY(ostrel::Parameter* resizeMaxWidth READ resizeMaxWidth CONSTANT)
    Q_PROPERTY(ostrel::Parameter* resizeMaxHeight READ resizeMaxHeight CONSTANT)
    Q_PROPERTY(ostrel::Parameter* resizePercent READ resizePercent CONSTANT)

public:
    // The default argument lets the QML engine construct the singleton itself.
    explicit Parameters(QObject* parent = nullptr);

    // The getters hand out addresses of members, so a pointer is the same at each call and valid
    // only as long as this object lives.
    Parameter* lossyQuality() { return &lossyQuality_; }
    Parameter* colors() { return &colors_; }
    Parameter* speed() { return &speed_; }
    Parameter* minQuality() { return &minQuality_; }
    Parameter* maxQuality() { return &maxQuality_; }
    Parameter* previewPngQuality() { return &previewPngQuality_; }
    Parameter* resizeLongEdge() { return &resizeLongEdge_; }
    Parameter* resizeMaxWidth() { return &resizeMaxWidth_; }
    Parameter* resizeMaxHeight() { return &resizeMaxHeight_; }
    Parameter* resizePercent() { return &resizePercent_; }

private:
    // A new parameter needs a member here, a getter and a Q_PROPERTY. Being both members and
    // children of this object is no double delete: members are destroyed before the QObject base,
    // and each one leaves its parent's child list as it goes.
    Parameter lossyQuality_{parameterRanges::lossyQuality, this};
    Parameter colors_{parameterRanges::colors, this};
    Parameter speed_{parameterRanges::speed, this};
    Parameter minQuality_{parameterRanges::minQuality, this};
    Parameter maxQuality_{parameterRanges::maxQuality, this};
    Parameter previewPngQuality_{parameterRanges::previewPngQuality, this};
    Parameter resizeLongEdge_{parameterRanges::resizeLongEdge, this};
    Parameter resizeMaxWidth_{parameterRanges::resizeMaxWidth, this};
    Parameter resizeMaxHeight_{parameterRanges::resizeMaxHeight, this};
    Parameter resizePercent_{parameterRanges::resizePercent, this};
};

} // namespace ostrel
