// The record file button and the closing of the window.
#include "window/ga_unit1.h"

namespace gasort {

void TForm1::BitBtn1Click() {
    if (!BitBtn1AsksFileName()) {
        // The file is released even when writing out its buffer fails; the error then
        // reaches the error box instead of the message.
        record.DO_CSV = false;
        record.CSV.close();
        dialogs_->showMessage("Record file: " + record.fileName + " has been closed.");
        return;
    }
    const std::optional<std::string> name = dialogs_->askRecordFileName();
    if (!name) return;
    record.fileName = *name;
    if (record.CSV.open(record.fileName) != 0) {
        dialogs_->showMessage("Cannot open file " + record.fileName);
        return;
    }
    record.DO_CSV = true;
}

void TForm1::FormClose() {
    if (!record.DO_CSV) return;
    record.DO_CSV = false;
    record.CSV.close();
}

}  // namespace gasort
