/*
 * Sets interface texts in the current language and sets them again when it changes. The KeepText
 * overloads differ only in role and setter; they all end in one TextKeeper, which files texts by
 * owner. The keeper filters the application object's events: a LanguageChange there runs the
 * stored setters first, then the OnLanguageChange callbacks. An owner's entry goes when the owner
 * is destroyed, which is what lets setters capture bare pointers. The application object must
 * exist before the first call.
 */
#include "interface_text.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <vector>

QString UiText::translated() const {
    return QCoreApplication::translate(context, source);
}

namespace {

// Every kept text of the application, and what to do on a change of language.
// The translators send QEvent::LanguageChange to the application object as
// they are installed or removed; the texts are set again right then.
class TextKeeper : public QObject {
public:
    static TextKeeper& instance() {
        // One for each application object (a test may make a second one).
        static QPointer<TextKeeper> keeper;
        // The keeper is a child of the application object and dies with it; the QPointer then
        // turns null, and the next call makes a new, empty keeper for the new application.
        if (!keeper) {
            keeper = new TextKeeper;
            QCoreApplication::instance()->installEventFilter(keeper);
        }
        return *keeper;
    }

    void keep(QObject* owner, const QString& role, UiText text,
              std::function<void(const QString&)> set) {
        Texts& texts = ownerTexts(owner);
        // The old text of this role goes first, so a null source just drops it and a repeated call
        // leaves one setter, not two.
        std::erase_if(texts.kept, [&](const Kept& kept) { return kept.role == role; });
        if (text.source) {
            set(text.translated());
            texts.kept.push_back({role, text, std::move(set)});
        }
    }

    void follow(QObject* owner, std::function<void()> retranslate) {
        ownerTexts(owner).followers.push_back(std::move(retranslate));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) {
            retranslate();
        }
        // False lets the event go on to the application object's own handling.
        return false;
    }

private:
    struct Kept {
        QString role;
        UiText text;
        std::function<void(const QString&)> set;
    };
    struct Texts {
        std::vector<Kept> kept;
        std::vector<std::function<void()>> followers;
    };

    TextKeeper() : QObject(QCoreApplication::instance()) {}

    Texts& ownerTexts(QObject* owner) {
        auto found = texts_.find(owner);
        if (found == texts_.end()) {
            // Connected once, as the entry is made. When destroyed() comes the owner is partly
            // gone, so the pointer serves only as a key.
            connect(owner, &QObject::destroyed, this,
                    [this](QObject* gone) { texts_.remove(gone); });
            found = texts_.insert(owner, {});
        }
        return *found;
    }

    void retranslate() {
        // A setter may make or drop texts: work on a copy.
        const QHash<QObject*, Texts> texts = texts_;
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            for (const Kept& kept : it->kept) {
                // An earlier setter may have destroyed this owner: the copy still lists it, but
                // texts_ does not, and its setter would use a dead pointer.
                if (texts_.contains(it.key())) {
                    kept.set(kept.text.translated());
                }
            }
        }
        // A second pass over the owners, so that a callback finds the kept texts, those of other
        // owners too, already in the new language.
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            for (const auto& retranslate : it->followers) {
                if (texts_.contains(it.key())) {
                    retranslate();
                }
            }
        }
    }

    QHash<QObject*, Texts> texts_;
};

}  // namespace

void KeepText(QObject* owner, const QString& role, UiText text,
              std::function<void(const QString&)> set) {
    TextKeeper::instance().keep(owner, role, text, std::move(set));
}

void KeepText(QLabel* label, UiText text) {
    KeepText(label, QStringLiteral("text"), text, [label](const QString& t) { label->setText(t); });
}

void KeepText(QAbstractButton* button, UiText text) {
    KeepText(button, QStringLiteral("text"), text,
             [button](const QString& t) { button->setText(t); });
}

void KeepText(QAction* action, UiText text) {
    KeepText(action, QStringLiteral("text"), text,
             [action](const QString& t) { action->setText(t); });
}

void KeepText(QGroupBox* box, UiText text) {
    KeepText(box, QStringLiteral("title"), text, [box](const QString& t) { box->setTitle(t); });
}

void KeepText(QMenu* menu, UiText text) {
    KeepText(menu, QStringLiteral("title"), text, [menu](const QString& t) { menu->setTitle(t); });
}

void KeepWindowTitle(QWidget* window, UiText text) {
    KeepText(window, QStringLiteral("windowTitle"), text,
             [window](const QString& t) { window->setWindowTitle(t); });
}

void KeepAccessibleName(QWidget* widget, UiText text) {
    KeepText(widget, QStringLiteral("accessibleName"), text,
             [widget](const QString& t) { widget->setAccessibleName(t); });
}

void KeepTabText(QTabWidget* tabs, int index, UiText text) {
    // The index is part of the role, so each tab keeps its own text: index 2 gives "tab2". The
    // setter holds the number, not the page, so tabs must keep their order afterwards.
    KeepText(tabs, QStringLiteral("tab%1").arg(index), text,
             [tabs, index](const QString& t) { tabs->setTabText(index, t); });
}

void KeepItemText(QComboBox* list, int index, UiText text) {
    KeepText(list, QStringLiteral("item%1").arg(index), text,
             [list, index](const QString& t) { list->setItemText(index, t); });
}

void OnLanguageChange(QObject* owner, std::function<void()> retranslate) {
    TextKeeper::instance().follow(owner, std::move(retranslate));
}
