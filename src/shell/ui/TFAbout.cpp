/*
 * Shows the About window with logos painted in code, labels at fixed positions and texts from
 * About_Edition. The constructor makes the widgets once and leaves the edition's values empty;
 * FormShow, called from showEvent, fills them and picks the logo, so each showing follows the
 * current State(). Clicks on the logos and on the web caption reach Label4Click through the event
 * filter, and the address is looked up again at that moment.
 */
#include "shell/ui/TFAbout.h"

#include "platform/Open_Link.h"
#include "shell/About_Info.h"
#include "shell/Program_State.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {
constexpr int Logo_Size = 81;

// Our own simple marks: a letter on a coloured shape.
QPixmap Draw_Logo(QColor color, QChar letter, bool round)
{
    QPixmap pixmap(Logo_Size, Logo_Size);
    // A new pixmap holds undefined pixels; clearing it also keeps the corners outside the shape
    // see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // Inset by 2 pixels, so the box runs from 2 to 79 on both axes and its smoothed edge is not
    // cut off.
    const QRectF box(2, 2, Logo_Size - 4, Logo_Size - 4);
    if (round)
        p.drawEllipse(box);
    else
        p.drawRoundedRect(box, 14, 14);
    p.setBrush(color.lighter(150));
    // A curved band across the lower part. With the box's bottom at 79, the upper edge goes from
    // 61 at the ends to 53 in the middle and the lower edge from 65 to 58, so the band is 4 pixels
    // thick at the ends and 5 in the middle.
    QPainterPath arc;
    arc.moveTo(box.left() + 10, box.bottom() - 18);
    arc.quadTo(box.center().x(), box.bottom() - 34, box.right() - 10, box.bottom() - 18);
    arc.lineTo(box.right() - 10, box.bottom() - 14);
    arc.quadTo(box.center().x(), box.bottom() - 28, box.left() + 10, box.bottom() - 14);
    p.drawPath(arc);
    QFont f = p.font();
    f.setPixelSize(44);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // Drawn last, so the letter lies over the band; the shift moves it 8 pixels above the centre.
    p.drawText(box.adjusted(0, -8, 0, -8), Qt::AlignCenter, QString(letter));
    return pixmap;
}

QLabel* Make_Label(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(left, top);
    return l;
}

QLabel* Make_Logo(QWidget* parent, const char* name, const QPixmap& pixmap)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    // The logos share this one spot, so no more than one of them should be visible at a time.
    l->setGeometry(32, 24, Logo_Size, Logo_Size);
    l->setPixmap(pixmap);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}
}  // namespace

TFAbout::TFAbout(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FAbout"));
    setModal(true);
    setWindowTitle(QStringLiteral("About"));

    Image2 = Make_Logo(this, "Image2", Draw_Logo(QColor(0x1f, 0x5f, 0xa8), u'A', false));
    I_Dorvane = Make_Logo(this, "I_Dorvane", Draw_Logo(QColor(0x2e, 0x8b, 0x57), u'D', true));
    I_Pelmora = Make_Logo(this, "I_Pelmora", Draw_Logo(QColor(0xd0, 0x70, 0x1c), u'P', false));
    I_Dorvane->hide();
    I_Pelmora->hide();

    Label1 = Make_Label(this, "Label1", QStringLiteral("Software Arvento "), 136, 16);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = Make_Label(this, "Label2", {}, 136, 36);
    Label6 = Make_Label(this, "Label6", QStringLiteral("Software Code : "), 136, 56);
    Label9 = Make_Label(this, "Label9", {}, 246, 56);
    Label3 = Make_Label(this, "Label3", QStringLiteral("Version :"), 136, 72);
    Label10 = Make_Label(this, "Label10", {}, 246, 72);
    Label8 = Make_Label(this, "Label8", QStringLiteral("Document Code :"), 136, 88);
    Label12 = Make_Label(this, "Label12", {}, 246, 88);
    Label4 = Make_Label(this, "Label4", {}, 136, 112);
    Label4->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    Label4->setCursor(Qt::PointingHandCursor);

    LbButton1 = new QPushButton(QStringLiteral("OK"), this);
    LbButton1->setObjectName(QStringLiteral("LbButton1"));
    LbButton1->setGeometry(316, 108, 75, 28);
    connect(LbButton1, &QPushButton::clicked, this, &QDialog::accept);

    // The filter does not look at which widget was clicked: a label added here opens the web page
    // too.
    for (QLabel* clickable : {Image2, Label4, I_Dorvane, I_Pelmora})
        clickable->installEventFilter(this);
    setFixedSize(406, 148);
}

void TFAbout::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TFAbout::FormShow()
{
    const About_Info a = About_Edition(State().Product_Type, State().SW_Code);
    Image2->setVisible(a.Shown_Logo == About_Info::Maker_Logo);
    I_Dorvane->setVisible(a.Shown_Logo == About_Info::Dorvane_Logo);
    I_Pelmora->setVisible(a.Shown_Logo == About_Info::Pelmora_Logo);
    Label1->setText(a.Title);
    Label2->setText(a.Description);
    Label9->setText(a.SW_Code);
    Label10->setText(a.Version);
    Label12->setText(a.Manual_Code);
    // The caption goes together with its value, so that an edition without a manual code shows no
    // bare caption.
    Label8->setVisible(!a.Manual_Code.isEmpty());
    Label12->setVisible(!a.Manual_Code.isEmpty());
    Label4->setText(a.Web_Caption);
    Label4->setVisible(!a.Web_Caption.isEmpty());
    // No layout manages these labels, so they keep their old size when the text changes; a longer
    // text would be cut off without this.
    for (QLabel* l : {Label1, Label2, Label9, Label10, Label12, Label4})
        l->adjustSize();
    setFixedSize(406, 148);
}

void TFAbout::Label4Click()
{
    const QString address = About_Edition(State().Product_Type, State().SW_Code).Web_Address;
    if (!address.isEmpty())
        Open_Link(address);
}

bool TFAbout::eventFilter(QObject* watched, QEvent* event)
{
    // Acts on the release of the left button and consumes it; other events go on to the base
    // class.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Label4Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
