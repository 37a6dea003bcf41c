// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/MeetingSheet.h"

#include "core/store/TemplateLibrary.h"
#include "ui/common/CommandGuard.h"
#include "ui/common/EditorText.h"
#include "ui/common/ImageStrip.h"
#include "ui/common/Messages.h"
#include "ui/common/SheetLook.h"
#include "ui/editor/AgendaPage.h"
#include "ui/editor/AttendeesPage.h"
#include "ui/editor/DocumentPage.h"
#include "ui/editor/MeetingDetailPage.h"
#include "ui/editor/MinutesPage.h"
#include "ui/editor/TodoPage.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWizard>
#include <algorithm>

namespace {
constexpr int kWatermarkBitmap = 155;
constexpr int kBannerBitmap = 156;
// The blue band at the left of the watermark picture; the rest is the page's own white.
constexpr int kWatermarkBandWidth = 151;
// The picture's English subtitle under the program's name: rows of plain gradient above and below.
constexpr int kSubtitleTop = 210;
constexpr int kSubtitleHeight = 14;
// Room for every tab caption and for the long fields of the details page.
constexpr int kSheetMinWidth = 640;
constexpr int kSheetMinHeight = 560;

// The banner picture is narrower than the wizard: it is drawn again at each width, its last
// column drawn on to the right edge, so that the header band spans the dialog.
class BannerSpanner : public QObject {
public:
    BannerSpanner(QWizard* wizard, QPixmap banner)
        : QObject(wizard), m_wizard(wizard), m_banner(std::move(banner))
    {
        wizard->installEventFilter(this);
        Span();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_wizard && event->type() == QEvent::Resize)
            Span();
        return false;
    }

private:
    void Span()
    {
        const int width = std::max(m_wizard->width(), m_banner.width());
        if (m_wizard->pixmap(QWizard::BannerPixmap).width() == width)
            return;
        QPixmap spanned(width, m_banner.height());
        spanned.fill(Qt::transparent);
        QPainter painter(&spanned);
        const int last = m_banner.width() - 1;
        painter.drawPixmap(QRect(last, 0, width - last, m_banner.height()), m_banner,
                           QRect(last, 0, 1, m_banner.height()));
        painter.drawPixmap(0, 0, m_banner);
        painter.end();
        m_wizard->setPixmap(QWizard::BannerPixmap, spanned);
    }

    QWizard* m_wizard;
    QPixmap m_banner;
};

// A wizard page around one sheet page: Next and Finish confirm it, Back leaves it alone.
class SheetWizardPage : public QWizardPage {
public:
    SheetWizardPage(SheetPage* page, QWidget* parent) : QWizardPage(parent), m_page(page)
    {
        setTitle(page->HeaderTitle());
        setSubTitle(page->HeaderSubtitle());
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
    }
    bool validatePage() override { return m_page->Confirm(); }
    // Going back keeps what the user typed on this page.
    void cleanupPage() override {}

private:
    SheetPage* m_page;
};

// The tabbed editor: OK closes only when every opened page was written.
class SheetTabDialog : public QDialog {
public:
    SheetTabDialog(std::function<bool()> confirm, QWidget* parent)
        : QDialog(parent), m_confirm(std::move(confirm))
    {
    }
    void accept() override
    {
        if (m_confirm())
            QDialog::accept();
    }

private:
    std::function<bool()> m_confirm;
};
} // namespace

MeetingSheet::MeetingSheet(Mode mode, const EditorContext& context, QWidget* parent)
    : m_context(context)
{
    m_context.addMode = mode == AddMode;
    if (mode == AddMode)
        BuildWizard(parent);
    else
        BuildTabs(parent);
    if (mode == ModifyMode && m_context.store) {
        m_opened = m_context.store->FilesState(m_context.key);
        m_openedFiles = m_context.store->ReadFiles(m_context.key);
        m_openedTitle = m_context.store->GetMeeting(m_context.key).title;
    }
    const QString question =
        mode == AddMode ? tr("Discard the new meeting?")
                        : tr("Discard the changes to '%1'?")
                              .arg(editor::ToQString(context.store->GetMeeting(context.key).title));
    editor::AskBeforeDiscard(
        m_window,
        [this] {
            return std::ranges::any_of(m_pages,
                                       [](const SheetPage* page) { return page->Edited(); });
        },
        question);
}

MeetingSheet::~MeetingSheet()
{
    delete m_window.data();
}

QPixmap MeetingSheet::WatermarkBand()
{
    const QPixmap watermark = LoadBitmap(kWatermarkBitmap);
    const qreal ratio = watermark.devicePixelRatio();
    QPixmap band = watermark.copy(0, 0, qRound(kWatermarkBandWidth * ratio), watermark.height());
    band.setDevicePixelRatio(ratio);
    // The subtitle is drawn in the user's language over the picture's English one: the
    // gradient runs top to bottom, so the plain row above it covers the text unseen.
    const int inner = kWatermarkBandWidth - 1; // the last column is the band's dark edge
    const QPixmap plain =
        band.copy(0, qRound((kSubtitleTop - 1) * ratio), qRound(inner * ratio), 1);
    // The text keeps the colour of the picture's own: its brightest pixel.
    const QImage picture = band.toImage();
    QColor ink;
    for (int y = qRound(kSubtitleTop * ratio); y < qRound((kSubtitleTop + kSubtitleHeight) * ratio);
         ++y)
        for (int x = 0; x < qRound(inner * ratio); ++x)
            if (const QColor c = picture.pixelColor(x, y); c.lightness() > ink.lightness())
                ink = c;
    QPainter painter(&band);
    const QRectF line(0, kSubtitleTop, inner, kSubtitleHeight);
    painter.drawPixmap(line, plain, QRectF(plain.rect()));
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(
        line, Qt::AlignCenter,
        QFontMetrics(font).elidedText(tr("Meeting records"), Qt::ElideRight, inner - 8));
    return band;
}

void MeetingSheet::BuildWizard(QWidget* parent)
{
    auto* wizard = new QWizard(parent);
    m_window = wizard;
    wizard->setWizardStyle(QWizard::ModernStyle);
    // The desktop adds the program's name.
    wizard->setWindowTitle(tr("New Meeting"));
    new BannerSpanner(wizard, LoadBitmap(kBannerBitmap));
    wizard->setOption(QWizard::NoBackButtonOnStartPage, false);
    wizard->setMinimumSize(kSheetMinWidth + kWatermarkBandWidth, kSheetMinHeight);
    m_pages = {new MeetingDetailPage(m_context, nullptr), new AgendaPage(m_context, nullptr),
               new TodoPage(m_context, nullptr),          new AttendeesPage(m_context, nullptr),
               new MinutesPage(m_context, nullptr),       new DocumentPage(m_context, nullptr)};
    for (SheetPage* page : m_pages) {
        auto* host = new SheetWizardPage(page, wizard);
        if (page == m_pages.front()) {
            // The band is cut in the picture's own pixels, which a scaling screen doubles.
            host->setPixmap(QWizard::WatermarkPixmap, WatermarkBand());
        }
        wizard->addPage(host);
    }
    for (auto which :
         {QWizard::BackButton, QWizard::NextButton, QWizard::FinishButton, QWizard::CancelButton})
        editor::StyleButton(wizard->button(which));
    connect(Details(), &MeetingDetailPage::templateChosen, this, &MeetingSheet::ApplyTemplate);
}

void MeetingSheet::ApplyTemplate(const QString& name)
{
    guard::Run(m_window, tr("The template \"%1\" could not be used.").arg(name), [&] {
        const qul::MeetingDraft d =
            m_context.templates->Load(editor::ToStd(name)).Apply(Details()->Start());
        Details()->FillFrom(d.meeting);
        Agenda()->ReplaceItems(d.agenda);
        Attendees()->ReplaceItems(d.attendees);
    });
}

void MeetingSheet::BuildTabs(QWidget* parent)
{
    auto* dialog = new SheetTabDialog([this] { return ConfirmOpenedPages(); }, parent);
    m_window = dialog;
    dialog->setWindowTitle(tr("Modify Meeting"));
    dialog->setMinimumSize(kSheetMinWidth, kSheetMinHeight);
    auto* layout = new QVBoxLayout(dialog);
    m_tabs = new QTabWidget(dialog);
    m_tabs->setAccessibleName(tr("Meeting Pages"));
    editor::StyleTabs(m_tabs);
    m_pages = {new MeetingDetailPage(m_context, m_tabs), new AgendaPage(m_context, m_tabs),
               new TodoPage(m_context, m_tabs),          new AttendeesPage(m_context, m_tabs),
               new MinutesPage(m_context, m_tabs),       new DocumentPage(m_context, m_tabs)};
    for (SheetPage* page : m_pages)
        m_tabs->addTab(page, page->TabCaption());
    layout->addWidget(m_tabs, 1);
    layout->addWidget(editor::MakeOkCancelBox(dialog, tr("OK"), tr("Cancel")));
}

bool MeetingSheet::MayOverwrite()
{
    if (!m_context.store || m_context.store->FilesState(m_context.key) == m_opened)
        return true;
    if (!m_context.store->Exists(m_context.key))
        return MaySaveDeleted();
    QMessageBox box(QMessageBox::Warning, msg::Title(),
                    tr("\"%1\" changed on disk since you opened it. Overwrite it with your "
                       "changes?")
                        .arg(editor::ToQString(m_openedTitle)),
                    QMessageBox::NoButton, m_window);
    QPushButton* overwrite = box.addButton(tr("&Overwrite"), QMessageBox::AcceptRole);
    QPushButton* reload = box.addButton(tr("&Reload"), QMessageBox::DestructiveRole);
    box.addButton(tr("&Cancel"), QMessageBox::RejectRole);
    box.setInformativeText(
        tr("Reload drops your changes and opens the meeting as it is on disk now."));
    box.setDefaultButton(overwrite);
    box.exec();
    if (box.clickedButton() == overwrite)
        return true;
    if (box.clickedButton() == reload) {
        m_reloadWanted = true;
        m_window->done(QDialog::Rejected);
    }
    return false;
}

bool MeetingSheet::MaySaveDeleted()
{
    QMessageBox box(QMessageBox::Warning, msg::Title(),
                    tr("\"%1\" was deleted on disk since you opened it. Save it again with your "
                       "changes?")
                        .arg(editor::ToQString(m_openedTitle)),
                    QMessageBox::NoButton, m_window);
    QPushButton* save = box.addButton(tr("&Save Again"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    box.addButton(tr("&Cancel"), QMessageBox::RejectRole);
    box.setInformativeText(tr("Save Again writes the whole meeting back with your changes. "
                              "Discard closes the editor and leaves the meeting deleted."));
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() == discard) {
        m_window->done(QDialog::Rejected);
        return false;
    }
    if (box.clickedButton() != save)
        return false;
    // Every file as it was first, so that the pages never opened are saved too; the pages
    // then write the changes over them.
    return guard::Run(m_window, tr("The meeting could not be saved."),
                      [this] { m_context.store->RestoreFiles(m_openedFiles); });
}

bool MeetingSheet::ConfirmOpenedPages()
{
    if (!MayOverwrite())
        return false;
    // What this sheet writes, also in part before a failure, is no change by another program.
    const auto ownWrites = qScopeGuard([this] {
        if (m_context.store)
            m_opened = m_context.store->FilesState(m_context.key);
    });
    for (SheetPage* page : m_pages) {
        if (!page->Confirm()) {
            m_tabs->setCurrentWidget(page);
            return false;
        }
    }
    return true;
}

bool MeetingSheet::Run()
{
    return m_window->exec() == QDialog::Accepted;
}

QWizard* MeetingSheet::Wizard() const
{
    return qobject_cast<QWizard*>(m_window.data());
}

MeetingDetailPage* MeetingSheet::Details() const
{
    return static_cast<MeetingDetailPage*>(Page(DetailTab));
}
AgendaPage* MeetingSheet::Agenda() const
{
    return static_cast<AgendaPage*>(Page(AgendaTab));
}
TodoPage* MeetingSheet::Todo() const
{
    return static_cast<TodoPage*>(Page(TodoTab));
}
AttendeesPage* MeetingSheet::Attendees() const
{
    return static_cast<AttendeesPage*>(Page(AttendeesTab));
}
MinutesPage* MeetingSheet::Minutes() const
{
    return static_cast<MinutesPage*>(Page(MinutesTab));
}
DocumentPage* MeetingSheet::Documents() const
{
    return static_cast<DocumentPage*>(Page(DocumentsTab));
}
