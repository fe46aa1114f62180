#include "app/core/Mnemonics.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <vector>

QChar mnemonicLetter(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QChar();
}

QString withoutMnemonic(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

namespace {

// The property where a widget keeps the letter giveMnemonics() chose.
constexpr char letterProperty[] = "glossarooMnemonic";

// One text that can carry a marker, and how to read and write it.
struct Labelled
{
    std::function<QString()> text;
    std::function<void(const QString&)> setText;
    QWidget* owner = nullptr; // a label or button that remembers its letter
    QWidget* place = nullptr;  // where it is shown: the control or its tab bar
    QChar letter;
};

// The pages of stacked widgets (a tab widget's pages among them) that widget
// is on, from the innermost out.
QList<QPair<const QStackedWidget*, const QWidget*>> pagesOf(const QWidget* widget)
{
    QList<QPair<const QStackedWidget*, const QWidget*>> pages;
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (auto* stack = qobject_cast<const QStackedWidget*>(w->parentWidget()); stack && stack->indexOf(w) >= 0)
            pages.append({stack, w});
    }
    return pages;
}

// Whether two controls can be shown at once: not on different pages of one
// stacked widget. Controls never shown together may share a letter.
bool shownTogether(const QWidget* a, const QWidget* b)
{
    const auto pagesA = pagesOf(a);
    const auto pagesB = pagesOf(b);
    for (const auto& [stack, page] : pagesA) {
        for (const auto& [otherStack, otherPage] : pagesB) {
            if (stack == otherStack && page != otherPage)
                return false;
        }
    }
    return true;
}

// The letters a text could be reached by, lower case, the first letters of
// its words first.
QList<QChar> candidateLetters(const QString& text)
{
    QList<QChar> starts;
    QList<QChar> others;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isLetterOrNumber())
            continue;
        const QChar letter = text[i].toLower();
        const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
        if (!starts.contains(letter) && !others.contains(letter))
            (wordStart ? starts : others).append(letter);
        else if (wordStart && others.removeOne(letter))
            starts.append(letter);
    }
    return starts + others;
}

// The text with a marker before a letter not yet used (or, given one, that
// letter): the first letter of a word if there is one, else any. The text
// unchanged when none is found.
QString marked(const QString& text, QSet<QChar>& used, QChar only = QChar())
{
    const auto pick = [&](bool wordStartsOnly) -> qsizetype {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (!c.isLetterOrNumber() || used.contains(c.toLower()) || (!only.isNull() && c.toLower() != only))
                continue;
            if (wordStartsOnly && i > 0 && text[i - 1].isLetterOrNumber())
                continue;
            return i;
        }
        return -1;
    };
    qsizetype at = pick(true);
    if (at < 0)
        at = pick(false);
    if (at < 0)
        return text;
    used.insert(text[at].toLower());
    QString result = text;
    result.insert(at, QLatin1Char('&'));
    return result;
}

} // namespace

void giveMnemonics(QWidget* window, bool tabs)
{
    // Buttons first (the window's own commands), then tabs, then the labels
    // of fields, each in the order they were made.
    std::vector<Labelled> buttons;
    std::vector<Labelled> tabTexts;
    std::vector<Labelled> labels;
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->window() != window)
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // Toolbar buttons have shortcuts of their own.
            if (qobject_cast<QToolButton*>(w) || qobject_cast<QToolBar*>(w->parentWidget())
                || button->text().trimmed().isEmpty())
                continue;
            buttons.push_back({[button] { return button->text(); },
                               [button](const QString& t) { button->setText(t); }, button, button, QChar()});
        } else if (auto* bar = qobject_cast<QTabBar*>(w); bar && tabs) {
            for (int i = 0; i < bar->count(); ++i)
                tabTexts.push_back({[bar, i] { return bar->tabText(i); },
                                    [bar, i](const QString& t) { bar->setTabText(i, t); }, nullptr, bar, QChar()});
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->buddy() || label->text().trimmed().isEmpty() || label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
                continue;
            labels.push_back({[label] { return label->text(); },
                              [label](const QString& t) { label->setText(t); }, label, label, QChar()});
        }
    }
    std::vector<Labelled*> all;
    for (auto* group : {&buttons, &tabTexts, &labels}) {
        for (Labelled& item : *group) {
            item.letter = mnemonicLetter(item.text());
            all.push_back(&item);
        }
    }
    // What is always shown (the window's own buttons, its tabs) chooses
    // first, then the controls of each page from what is left.
    std::stable_sort(all.begin(), all.end(), [](const Labelled* a, const Labelled* b) {
        return pagesOf(a->place).size() < pagesOf(b->place).size();
    });
    std::vector<std::vector<Labelled*>> groups; // controls on the same pages
    for (Labelled* item : all) {
        const auto pages = pagesOf(item->place);
        const auto same = std::find_if(groups.begin(), groups.end(),
                                       [&pages](const auto& group) { return pagesOf(group.front()->place) == pages; });
        if (same != groups.end())
            same->push_back(item);
        else
            groups.push_back({item});
    }
    for (const std::vector<Labelled*>& group : groups) {
        // Letters of the controls shown with this group, its own included.
        QSet<QChar> taken;
        for (const Labelled* other : all) {
            if (!other->letter.isNull() && shownTogether(group.front()->place, other->place))
                taken.insert(other->letter);
        }
        // Each control without a letter takes its first free choice; where
        // letters run short, one that has a letter moves to another of its
        // own so that one more control gets one.
        QHash<QChar, Labelled*> owner;
        std::function<bool(Labelled*, QSet<QChar>&)> assign = [&](Labelled* item, QSet<QChar>& seen) {
            for (const QChar letter : candidateLetters(item->text())) {
                if (taken.contains(letter) || seen.contains(letter))
                    continue;
                seen.insert(letter);
                Labelled* holder = owner.value(letter);
                if (!holder || assign(holder, seen)) {
                    owner.insert(letter, item);
                    item->letter = letter;
                    return true;
                }
            }
            return false;
        };
        std::vector<Labelled*> waiting;
        for (Labelled* item : group) {
            if (item->letter.isNull())
                waiting.push_back(item);
        }
        for (Labelled* item : waiting) {
            QSet<QChar> seen;
            assign(item, seen);
        }
        for (Labelled* item : waiting) {
            if (item->letter.isNull())
                continue;
            QSet<QChar> none;
            item->setText(marked(item->text(), none, item->letter));
        }
    }
    for (Labelled* item : all) {
        if (item->owner)
            item->owner->setProperty(letterProperty, QVariant::fromValue(item->letter));
    }
}

QString keepMnemonic(const QWidget* widget, const QString& text)
{
    const QChar letter = widget->property(letterProperty).value<QChar>();
    if (letter.isNull() || !mnemonicLetter(text).isNull())
        return text;
    QSet<QChar> none;
    return marked(text, none, letter);
}
