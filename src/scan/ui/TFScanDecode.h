#pragma once

#include "scan/Scan_View.h"
#include "scan/ui/Scan_Result_Model.h"
#include "shell/ui/Language_Aware.h"

#include <QDialog>
#include <QIcon>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSplitter;
class QTableWidget;
class QTimer;
class QTreeView;
class Scan_Thread;
class TFInsertKeyWireless;
class TFModbusStartAdd_SD;
class TFScanModbusStart;
class TScan_Lists;
struct Scan_Outcome;
struct Scan_Progress;
struct TSlave_MBus;
struct TSlave_wMBus;
struct TWireless_Key_Insert;
struct Wireless_Meter_Report;

// "Scan & Decode": the front end of the scan thread. The options screen, the
// wired scan's progress and result tree, the wireless grid and tree, and the
// save of the result into the project's M_Bus.xml. The meters live in the
// program's result lists (behind their lock); the trees write the lines on
// screen from them (Scan_Result_Model) and their ticks change the meter and
// record a line shows; the grid shows the copies the reports carry.
class TFScanDecode final : public QDialog, public Language_Aware {
    Q_OBJECT
public:
    explicit TFScanDecode(QWidget* parent = nullptr);
    ~TFScanDecode() override;

    void Set_Lang() override;

    // Set by the main window before the dialog is shown.
    int XML_Code_Dev = 6;
    QString FileName_MBus;
    int Form_Type = 0;

    // The small dialogs of the save and the key; the program hands in its own,
    // else the dialog makes them on first use.
    std::function<TFInsertKeyWireless*()> Key_Dialog;
    std::function<TFScanModbusStart*()> Start_Dialog;
    std::function<TFModbusStartAdd_SD*()> Start_Rows_Dialog;
    // Where a typed key goes: by default the scan thread, which gives it to
    // the meter at that index of Slave_wMBus_List and downloads it to the
    // radio module while a reception runs (and refuses it otherwise, which
    // the dialog tells).
    std::function<TWireless_Key_Insert(int index, const std::array<uint8_t, 16>& key)> Insert_Wireless_Key;

    void FormShow();
    void Move_Object_Type_Form();
    void Update_List_of_COM_Port();
    void Form_Style(int index);
    int Current_Screen() const { return Screen; }

    void Select_Scan();
    void StartScan();
    void StarScanWireless();
    void StopScan();
    void AbortScan();
    void NewScan();
    void T_InScanTimer();
    void Select_SaveXML(int Type_SaveXML);

    void Show_Slave_in_Tree();
    void Show_Slave_in_Tree_Wireless(int index);
    void Cancel_Device_List();
    void Cancel_Device_List_Wireless();
    void Cancel_Grid_Wireless();
    void ASG_WirelessClickCell(int row);
    void ASG_WirelessDblClickCell(int row);

    // The scan thread's reports, queued to the GUI thread in the order raised.
    void Update_Scan_Progress(const Scan_Progress& report);
    void Scan_Ended(const Scan_Outcome& outcome);
    // A wireless meter heard: its grid row from the copy the report carries.
    void Wireless_Meter_Heard(const Wireless_Meter_Report& report);
    void Update_Wireless_Row(const wMBus_Grid_Row& row);
    // The list of wireless meters is full: said once, under the grid.
    void Wireless_List_Full(int max_meters);

    // The scan thread; tests put one of compressed timing in its place before
    // the first scan.
    Scan_Thread& Thread() { return *TR_ScanDecode; }
    void Use_Scan_Thread(std::unique_ptr<Scan_Thread> thread);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The parts of the dialog the constructor builds, in order.
    void Build_Options_Panel();
    void Build_MBus_Param_Box();
    void Build_Option_Box();
    void Build_Tree_Panel(const Scan_Result_Model::Icons& images);
    void Build_Wireless_Panel(const Scan_Result_Model::Icons& images);
    QHBoxLayout* Build_Button_Row();
    void Lay_Out(QHBoxLayout* buttons);
    void Connect_Controls();
    void Connect_Worker();
    bool Wireless_Method() const;
    bool SaveXML(bool append, int start_modbus, int start_modbus_node, bool wireless);
    // After a start: the polling runs until the scan has ended and said how.
    void Watch_Scan();
    void Fill_Start_Rows(TFModbusStartAdd_SD& dialog);
    TFInsertKeyWireless* Key_Form();
    TFScanModbusStart* Start_Form();
    TFModbusStartAdd_SD* Start_Rows_Form();

    std::unique_ptr<Scan_Thread> TR_ScanDecode;
    std::shared_ptr<TScan_Lists> Lists;
    int Screen = 1;
    // Whether the running scan's end has been reported, and why it could not start.
    bool Scan_End_Seen = true;
    QString Start_Error;
    std::vector<bool> Grid_Cripted;  // per grid row, from the last copy of the row
    int Shown_Wireless_Row = -1;  // the grid row the wireless tree shows
    // One image per kind, made once.
    QIcon Cripted_Image, Plain_Image;

    QFrame* P_Title = nullptr;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QFrame* P_Main = nullptr;
    QLabel* L_ScanMethod = nullptr;
    QComboBox* CB_ScanMethod = nullptr;
    QLabel* L_ScanBy = nullptr;
    QComboBox* CB_ScanBy = nullptr;
    QLabel* L_HardwareType = nullptr;
    QComboBox* CB_HardwareType = nullptr;
    QLabel* L_IP = nullptr;
    QLineEdit* E_IP1 = nullptr;
    QLineEdit* E_IP2 = nullptr;
    QLineEdit* E_IP3 = nullptr;
    QLineEdit* E_IP4 = nullptr;
    QWidget* P_IP = nullptr;
    QLabel* L_ComPort = nullptr;
    QComboBox* CB_ComPort = nullptr;
    QPushButton* Btn_COM_List = nullptr;
    QWidget* P_ComPort = nullptr;
    QLabel* L_Port = nullptr;
    QLineEdit* E_Port = nullptr;
    QGroupBox* GB_MBus_Param = nullptr;
    QLabel* L_MBus_Baud = nullptr;
    QComboBox* CB_MBus_Baud = nullptr;
    QLabel* L_MBus_Parity = nullptr;
    QComboBox* CB_MBus_Parity = nullptr;
    QLabel* L_wMBus_Mode = nullptr;
    QComboBox* CB_wMBus_Mode = nullptr;
    QLabel* L_wMBus_Radio_Channel = nullptr;
    QComboBox* CB_wMBus_Radio_Channel = nullptr;
    QGroupBox* GB_Option = nullptr;
    QCheckBox* CB_Opt_App_Reset = nullptr;
    QLineEdit* E_Opt_App_Reset_Byte = nullptr;
    QCheckBox* CB_Opt_SND_NKE = nullptr;
    QLabel* L_Opt_Cut_After = nullptr;
    QLineEdit* E_Opt_Cut_After = nullptr;
    QCheckBox* CB_Opt_Use_Fix_C_Field = nullptr;
    QComboBox* CB_Opt_Fix_C_Field = nullptr;
    QCheckBox* CB_Opt_Check_BCD_to_Int = nullptr;
    QCheckBox* CB_Opt_Enable_Remote_Scan = nullptr;

    QFrame* P_TreeView = nullptr;
    QLabel* L_Progress = nullptr;
    QLabel* L_Num_Slave = nullptr;
    QLabel* L_ListDevice = nullptr;
    QListWidget* LB_AvailableDevice = nullptr;
    QTreeView* VST = nullptr;
    Scan_Result_Model* VST_Model = nullptr;

    QFrame* P_View_Wireless = nullptr;
    QSplitter* Splitter = nullptr;
    QTableWidget* ASG_Wireless = nullptr;
    QTreeView* VST_Wireless = nullptr;
    Scan_Result_Model* VST_Wireless_Model = nullptr;
    QLabel* L_Wireless_Note = nullptr;

    QPushButton* Btn_Start_Scan = nullptr;
    QPushButton* Btn_Stop_Scan = nullptr;
    QPushButton* Btn_Abort_Scan = nullptr;
    QPushButton* Btn_New_Scan = nullptr;
    QPushButton* Btn_Save_Conf = nullptr;
    QPushButton* Btn_Save_Node_Conf = nullptr;
    QTimer* T_InScan = nullptr;

    TFInsertKeyWireless* Own_Key_Dialog = nullptr;
    TFScanModbusStart* Own_Start_Dialog = nullptr;
    TFModbusStartAdd_SD* Own_Start_Rows_Dialog = nullptr;
};
