<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml" sourcelanguage="en">
<context>
    <name>AccountingPeriodBar</name>
    <message>
        <source>Set Accounting Period:</source>
        <translation>കണക്ക് കാലയളവ്:</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>ആരംഭ തീയതി</translation>
    </message>
    <message>
        <source>to</source>
        <translation>–</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>അവസാന തീയതി</translation>
    </message>
</context>
<context>
    <name>AddHeadDialog</name>
    <message>
        <source>Add Account Head</source>
        <translation>അക്കൗണ്ട് ഹെഡ് ചേർക്കുക</translation>
    </message>
    <message>
        <source>Head Name</source>
        <translation>ഹെഡിന്റെ പേര്</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>വിഭാഗം</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>വരവ്</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>ചെലവ്</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>ചേർക്കുക</translation>
    </message>
</context>
<context>
    <name>AdvancedReportDialog</name>
    <message>
        <source>Region</source>
        <translation>പ്രദേശം</translation>
    </message>
    <message>
        <source>Account Head</source>
        <translation>അക്കൗണ്ട് ഹെഡ്</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>തയ്യാറാക്കുക</translation>
    </message>
</context>
<context>
    <name>AdvancedReportsScreen</name>
    <message>
        <source>Advanced Reports</source>
        <translation>വിപുലമായ റിപ്പോർട്ടുകൾ</translation>
    </message>
    <message>
        <source>Dues reports list only Account Heads whose Type is &quot;Personal&quot; (set in Data → Edit Account Heads).</source>
        <translation>കുടിശ്ശിക റിപ്പോർട്ടുകളിൽ തരം &quot;വ്യക്തിഗതം&quot; ആയ അക്കൗണ്ട് ഹെഡുകൾ മാത്രം (ഡാറ്റ → അക്കൗണ്ട് ഹെഡുകൾ തിരുത്തുക എന്നതിൽ നിശ്ചയിക്കാം).</translation>
    </message>
    <message>
        <source>Back to Reports</source>
        <translation>റിപ്പോർട്ടുകളിലേക്ക് മടങ്ങുക</translation>
    </message>
    <message>
        <source>Generating PDF…</source>
        <translation>PDF തയ്യാറാക്കുന്നു…</translation>
    </message>
</context>
<context>
    <name>AppBarHeader</name>
    <message>
        <source>Back</source>
        <translation>പിന്നോട്ട്</translation>
    </message>
</context>
<context>
    <name>BalanceBar</name>
    <message>
        <source>Income</source>
        <translation>വരവ്</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>ബാക്കി</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>ചെലവ്</translation>
    </message>
</context>
<context>
    <name>CloseYearDialog</name>
    <message>
        <source>Close the Year</source>
        <translation>വർഷം ക്ലോസ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>The remainder goes to</source>
        <translation>ബാക്കി ചേർക്കുന്നത്</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
</context>
<context>
    <name>DataManagementScreen</name>
    <message>
        <source>Data Edit / View</source>
        <translation>ഡാറ്റ എഡിറ്റ് / കാണുക</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>ഹോമിലേക്ക് മടങ്ങുക</translation>
    </message>
</context>
<context>
    <name>DatabaseBanner</name>
    <message>
        <source>ACTUAL DATABASE — Your Real Data</source>
        <translation>ACTUAL ഡാറ്റാബേസ് — നിങ്ങളുടെ യഥാർത്ഥ വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>SAMPLE DATABASE — Demo Data</source>
        <translation>SAMPLE ഡാറ്റാബേസ് — പ്രദർശന വിവരങ്ങൾ</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>January</source>
        <translation>ജനുവരി</translation>
    </message>
    <message>
        <source>February</source>
        <translation>ഫെബ്രുവരി</translation>
    </message>
    <message>
        <source>March</source>
        <translation>മാർച്ച്</translation>
    </message>
    <message>
        <source>April</source>
        <translation>ഏപ്രിൽ</translation>
    </message>
    <message>
        <source>May</source>
        <translation>മേയ്</translation>
    </message>
    <message>
        <source>June</source>
        <translation>ജൂൺ</translation>
    </message>
    <message>
        <source>July</source>
        <translation>ജൂലൈ</translation>
    </message>
    <message>
        <source>August</source>
        <translation>ഓഗസ്റ്റ്</translation>
    </message>
    <message>
        <source>September</source>
        <translation>സെപ്റ്റംബർ</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ഒക്ടോബർ</translation>
    </message>
    <message>
        <source>November</source>
        <translation>നവംബർ</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ഡിസംബർ</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>തീയതി തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ശരി</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>ഞാ</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>തി</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ചൊ</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ബു</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>വ്യാ</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>വെ</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>ശ</translation>
    </message>
</context>
<context>
    <name>DbModeBar</name>
    <message>
        <source>ACTUAL DATABASE — Your Real Data  (tap to switch)</source>
        <translation>ACTUAL ഡാറ്റാബേസ് — നിങ്ങളുടെ യഥാർത്ഥ വിവരങ്ങൾ  (മാറ്റാൻ ടാപ്പ് ചെയ്യുക)</translation>
    </message>
    <message>
        <source>SAMPLE DATABASE — Demo Data  (tap to switch)</source>
        <translation>SAMPLE ഡാറ്റാബേസ് — പ്രദർശന വിവരങ്ങൾ  (മാറ്റാൻ ടാപ്പ് ചെയ്യുക)</translation>
    </message>
</context>
<context>
    <name>DialogActions</name>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
</context>
<context>
    <name>DonorSearchDialog</name>
    <message>
        <source>Search Donor</source>
        <translation>ദാതാവിനെ തിരയുക</translation>
    </message>
    <message>
        <source>Search by name or code…</source>
        <translation>പേരോ കോഡോ കൊണ്ട് തിരയുക…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
</context>
<context>
    <name>EntryForm</name>
    <message>
        <source>Date</source>
        <translation>തീയതി</translation>
    </message>
    <message>
        <source>Type a date, or + / − for the next or previous day</source>
        <translation>തീയതി ടൈപ്പ് ചെയ്യുക, അല്ലെങ്കിൽ + / − അടുത്തതോ മുമ്പത്തേതോ ആയ ദിവസം</translation>
    </message>
    <message>
        <source>Receipt / Voucher No</source>
        <translation>രസീത് / വൗച്ചർ നമ്പർ</translation>
    </message>
    <message>
        <source>Voucher No</source>
        <translation>വൗച്ചർ നമ്പർ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>വിവരണം</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>തുക</translation>
    </message>
    <message>
        <source>Donor Code</source>
        <translation>ദാതാവിന്റെ കോഡ്</translation>
    </message>
    <message>
        <source>Code (if applicable)</source>
        <translation>ഉണ്ടെങ്കിൽ</translation>
    </message>
    <message>
        <source>F2: search donors</source>
        <translation>F2: ദാതാക്കളെ തിരയുക</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>കുറിപ്പുകൾ</translation>
    </message>
    <message>
        <source>Remarks (optional)</source>
        <translation>കുറിപ്പുകൾ (ഐച്ഛികം)</translation>
    </message>
    <message>
        <source>Pre-Digitization Ref</source>
        <translation>പഴയ റഫറൻസ്</translation>
    </message>
    <message>
        <source>Manual Ledger Reference</source>
        <translation>പഴയ ലെഡ്ജർ റഫറൻസ്</translation>
    </message>
    <message>
        <source>Add Head</source>
        <translation>ഹെഡ് ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add Head (Ctrl+H)</source>
        <translation>ഹെഡ് ചേർക്കുക (Ctrl+H)</translation>
    </message>
    <message>
        <source>Search Donor</source>
        <translation>ദാതാവിനെ തിരയുക</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>തിരയുക</translation>
    </message>
    <message>
        <source>Search Donor (F2)</source>
        <translation>ദാതാവിനെ തിരയുക (F2)</translation>
    </message>
    <message>
        <source>Add Donor</source>
        <translation>ദാതാവിനെ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>ചേർക്കുക</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>സേവ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>സേവ് ചെയ്യുക (Ctrl+S)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>മായ്ക്കുക</translation>
    </message>
</context>
<context>
    <name>FileChooserDialog</name>
    <message>
        <source>Save</source>
        <translation>സേവ്</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>തുറക്കുക</translation>
    </message>
    <message>
        <source>no file dialog is available on this system.</source>
        <translation>ഈ സിസ്റ്റത്തിൽ ഫയൽ ഡയലോഗ് ലഭ്യമല്ല.</translation>
    </message>
    <message>
        <source>no file dialog is available on this system (the Qt.labs.folderlistmodel QML module is not installed).</source>
        <translation>ഈ സിസ്റ്റത്തിൽ ഫയൽ ഡയലോഗ് ലഭ്യമല്ല (Qt.labs.folderlistmodel QML ഘടകം ഇൻസ്റ്റാൾ ചെയ്തിട്ടില്ല).</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>ഫയലിന്റെ പേര്</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>ഫിൽട്ടർ</translation>
    </message>
</context>
<context>
    <name>FormDialog</name>
    <message>
        <source>Save</source>
        <translation>സേവ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
</context>
<context>
    <name>GlobalSettingsScreen</name>
    <message>
        <source>Language</source>
        <translation>ഭാഷ</translation>
    </message>
    <message>
        <source>Regional Formatting / Global Settings</source>
        <translation>പ്രാദേശിക ഫോർമാറ്റിംഗ് / പൊതു ക്രമീകരണങ്ങൾ</translation>
    </message>
    <message>
        <source>Regional Formatting</source>
        <translation>പ്രാദേശിക ഫോർമാറ്റിംഗ്</translation>
    </message>
    <message>
        <source>Organization Title</source>
        <translation>സ്ഥാപനത്തിന്റെ പേര്</translation>
    </message>
    <message>
        <source>Enter Organization Name</source>
        <translation>സ്ഥാപനത്തിന്റെ പേര് നൽകുക</translation>
    </message>
    <message>
        <source>Receipts and Giving Statements</source>
        <translation>രസീതുകളും സംഭാവന സ്റ്റേറ്റ്മെന്റുകളും</translation>
    </message>
    <message>
        <source>Address line (optional)</source>
        <translation>വിലാസ വരി (ഐച്ഛികം)</translation>
    </message>
    <message>
        <source>Street, town, postcode</source>
        <translation>തെരുവ്, സ്ഥലം, പിൻകോഡ്</translation>
    </message>
    <message>
        <source>Registration line (optional)</source>
        <translation>രജിസ്ട്രേഷൻ വരി (ഐച്ഛികം)</translation>
    </message>
    <message>
        <source>Reg. No. …</source>
        <translation>രജി. നമ്പർ …</translation>
    </message>
    <message>
        <source>Signature label</source>
        <translation>ഒപ്പിന്റെ ലേബൽ</translation>
    </message>
    <message>
        <source>Treasurer</source>
        <translation>ഖജാൻജി</translation>
    </message>
    <message>
        <source>Thank-you line</source>
        <translation>നന്ദി വരി</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>തീയതി രീതി</translation>
    </message>
    <message>
        <source>Currency Symbol</source>
        <translation>കറൻസി ചിഹ്നം</translation>
    </message>
    <message>
        <source>Enter custom symbol (e.g. QR)</source>
        <translation>ചിഹ്നം നൽകുക (ഉദാ: QR)</translation>
    </message>
    <message>
        <source>Thousands Separator</source>
        <translation>ആയിരങ്ങളുടെ വേർതിരിവ്</translation>
    </message>
    <message>
        <source>Date Preview</source>
        <translation>തീയതി പ്രിവ്യൂ</translation>
    </message>
    <message>
        <source>Amount Preview</source>
        <translation>തുക പ്രിവ്യൂ</translation>
    </message>
    <message>
        <source>Safety Copies</source>
        <translation>സേഫ്റ്റി കോപ്പികൾ</translation>
    </message>
    <message>
        <source>Daily backup: on</source>
        <translation>ദിവസേനയുള്ള ബാക്കപ്പ്: ഓൺ</translation>
    </message>
    <message>
        <source>Daily backup: off</source>
        <translation>ദിവസേനയുള്ള ബാക്കപ്പ്: ഓഫ്</translation>
    </message>
    <message>
        <source>A copy of the actual books each day, the last 30 kept, in %1</source>
        <translation>Actual കണക്കുകളുടെ ഒരു കോപ്പി ദിവസവും, അവസാനത്തെ 30 എണ്ണം സൂക്ഷിക്കും, ഇവിടെ: %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>ഫോൾഡർ തുറക്കുക</translation>
    </message>
    <message>
        <source>SAVE SETTINGS</source>
        <translation>ക്രമീകരണങ്ങൾ സേവ് ചെയ്യുക</translation>
    </message>
</context>
<context>
    <name>HeadTypeAhead</name>
    <message>
        <source>Account Head</source>
        <translation>അക്കൗണ്ട് ഹെഡ്</translation>
    </message>
    <message>
        <source>Type to find a head</source>
        <translation>ഹെഡ് തിരയുക…</translation>
    </message>
    <message>
        <source>Type part of the name, ↓ for all heads, Ctrl+H to add one</source>
        <translation>പേരിന്റെ ഒരു ഭാഗം ടൈപ്പ് ചെയ്യുക, ↓ എല്ലാ ഹെഡുകളും, Ctrl+H പുതിയത് ചേർക്കാൻ</translation>
    </message>
    <message>
        <source>No head matches. Ctrl+H adds “%1”.</source>
        <translation>ഒരു ഹെഡും ചേരുന്നില്ല. Ctrl+H “%1” ചേർക്കുന്നു.</translation>
    </message>
</context>
<context>
    <name>HelpScreen</name>
    <message>
        <source>Help</source>
        <translation>സഹായം</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>മലയാളം</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Home</source>
        <translation>ഹോം</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>ഡാറ്റ</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>റിപ്പോർട്ടുകൾ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ക്രമീകരണങ്ങൾ</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>പൊതു ക്രമീകരണങ്ങൾ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>സഹായം</translation>
    </message>
    <message>
        <source>%1 (Alt+%2)</source>
        <translation>%1 (Alt+%2)</translation>
    </message>
    <message>
        <source>Help (F1, Alt+6)</source>
        <translation>സഹായം (F1, Alt+6)</translation>
    </message>
</context>
<context>
    <name>ManageAccountHeadsScreen</name>
    <message>
        <source>Edit Account Heads</source>
        <translation>അക്കൗണ്ട് ഹെഡുകൾ തിരുത്തുക</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>ചേർക്കുക</translation>
    </message>
    <message>
        <source>Search by name, parent, type or category…</source>
        <translation>പേര്, പേരന്റ്, തരം, വിഭാഗം കൊണ്ട് തിരയുക…</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>പുതിയത് ചേർക്കുക</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>തിരുത്തുക</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ഡിലീറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Add Account Head</source>
        <translation>അക്കൗണ്ട് ഹെഡ് ചേർക്കുക</translation>
    </message>
    <message>
        <source>Edit Account Head</source>
        <translation>അക്കൗണ്ട് ഹെഡ് തിരുത്തുക</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>അപ്ഡേറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Account Head Name *</source>
        <translation>അക്കൗണ്ട് ഹെഡിന്റെ പേര് *</translation>
    </message>
    <message>
        <source>Parent Head (blank = same as Account Head)</source>
        <translation>പേരന്റ് ഹെഡ് (ഒഴിച്ചിട്ടാൽ = അക്കൗണ്ട് ഹെഡ് തന്നെ)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>വിഭാഗം</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>വരവ്</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>ചെലവ്</translation>
    </message>
    <message>
        <source>Nature (for the auditor&apos;s statements)</source>
        <translation>സ്വഭാവം (ഓഡിറ്ററുടെ സ്റ്റേറ്റ്മെന്റുകൾക്ക്)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>തരം</translation>
    </message>
    <message>
        <source>General</source>
        <translation>പൊതുവായത്</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>വ്യക്തിഗതം</translation>
    </message>
    <message>
        <source>Display Sequence (0 = default)</source>
        <translation>ക്രമനമ്പർ (0 = സാധാരണ ക്രമം)</translation>
    </message>
</context>
<context>
    <name>ManageDonorsScreen</name>
    <message>
        <source>Edit Donor Records</source>
        <translation>ദാതാക്കളുടെ രേഖകൾ തിരുത്തുക</translation>
    </message>
    <message>
        <source>Add Donor</source>
        <translation>ദാതാവിനെ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Search by name, family name or code…</source>
        <translation>പേര്, കുടുംബപ്പേര്, കോഡ് കൊണ്ട് തിരയുക…</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>പുതിയത് ചേർക്കുക</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>കോഡ്</translation>
    </message>
    <message>
        <source>Donor Name</source>
        <translation>ദാതാവിന്റെ പേര്</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>പ്രദേശം</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>നടപടി</translation>
    </message>
    <message>
        <source>Family Name</source>
        <translation>കുടുംബപ്പേര്</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>ഫോൺ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>തിരുത്തുക</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ഡിലീറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Edit Donor</source>
        <translation>ദാതാവിനെ തിരുത്തുക</translation>
    </message>
    <message>
        <source>Add New Donor</source>
        <translation>പുതിയ ദാതാവിനെ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>അപ്ഡേറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Donor Code *</source>
        <translation>കോഡ് *</translation>
    </message>
    <message>
        <source>Donor Full Name *</source>
        <translation>ദാതാവിന്റെ മുഴുവൻ പേര് *</translation>
    </message>
    <message>
        <source>Family Name / House Name</source>
        <translation>കുടുംബപ്പേര് / വീട്ടുപേര്</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>ഫോൺ നമ്പർ</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ഇ-മെയിൽ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>വിലാസം</translation>
    </message>
</context>
<context>
    <name>ManageRegionsScreen</name>
    <message>
        <source>Edit Regions</source>
        <translation>പ്രദേശങ്ങൾ തിരുത്തുക</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>ചേർക്കുക</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>കോഡ്</translation>
    </message>
    <message>
        <source>Region Name</source>
        <translation>പ്രദേശത്തിന്റെ പേര്</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>നടപടി</translation>
    </message>
    <message>
        <source>Edit Region</source>
        <translation>പ്രദേശം തിരുത്തുക</translation>
    </message>
    <message>
        <source>Add Region</source>
        <translation>പ്രദേശം ചേർക്കുക</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>അപ്ഡേറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Region Code (e.g. R01)</source>
        <translation>പ്രദേശ കോഡ് (ഉദാ: R01)</translation>
    </message>
    <message>
        <source>Region Name *</source>
        <translation>പ്രദേശത്തിന്റെ പേര് *</translation>
    </message>
</context>
<context>
    <name>MonthChart</name>
    <message>
        <source>Income and expense by month</source>
        <translation>മാസം തിരിച്ചുള്ള വരവും ചെലവും</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>വരവ്</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>ചെലവ്</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>ബാക്കി</translation>
    </message>
    <message>
        <source>Top line %1</source>
        <translation>മുകളിലെ വര %1</translation>
    </message>
    <message>
        <source>Show the chart</source>
        <translation>ചാർട്ട് കാണിക്കുക</translation>
    </message>
    <message>
        <source>Hide the chart</source>
        <translation>ചാർട്ട് മറയ്ക്കുക</translation>
    </message>
    <message>
        <source>%1  Balance %2
Income %3  ·  Expense %4</source>
        <translation>%1  ബാക്കി %2
വരവ് %3  ·  ചെലവ് %4</translation>
    </message>
</context>
<context>
    <name>MonthFilterChip</name>
    <message>
        <source>Show the whole period</source>
        <translation>മുഴുവൻ കാലയളവും കാണിക്കുക</translation>
    </message>
</context>
<context>
    <name>PdfPreviewScreen</name>
    <message>
        <source>Download</source>
        <translation>ഡൗൺലോഡ്</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>ഷെയർ ചെയ്യുക</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>പേജ് %1 / %2</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
</context>
<context>
    <name>ReportLanguageRow</name>
    <message>
        <source>Report language</source>
        <translation>റിപ്പോർട്ടുകളുടെ ഭാഷ</translation>
    </message>
</context>
<context>
    <name>ReportsScreen</name>
    <message>
        <source>Reports</source>
        <translation>റിപ്പോർട്ടുകൾ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>സഹായം</translation>
    </message>
    <message>
        <source>Receipts and Vouchers</source>
        <translation>രസീതുകളും വൗച്ചറുകളും</translation>
    </message>
    <message>
        <source>Statements</source>
        <translation>സ്റ്റേറ്റ്മെന്റുകൾ</translation>
    </message>
    <message>
        <source>Advanced Reports  (Parent Summary, Dues, Members)</source>
        <translation>വിപുലമായ റിപ്പോർട്ടുകൾ  (പേരന്റ് ഹെഡ് സംഗ്രഹം, കുടിശ്ശിക, അംഗങ്ങൾ)</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>ഹോമിലേക്ക് മടങ്ങുക</translation>
    </message>
    <message>
        <source>Generating PDF…</source>
        <translation>PDF തയ്യാറാക്കുന്നു…</translation>
    </message>
    <message>
        <source>Donor / Member Statement</source>
        <translation>ദാതാവ് / അംഗം സ്റ്റേറ്റ്മെന്റ്</translation>
    </message>
    <message>
        <source>Enter the Donor Code to generate the statement:</source>
        <translation>സ്റ്റേറ്റ്മെന്റ് തയ്യാറാക്കാൻ ദാതാവിന്റെ കോഡ് നൽകുക:</translation>
    </message>
    <message>
        <source>Donor Code</source>
        <translation>ദാതാവിന്റെ കോഡ്</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>തയ്യാറാക്കുക</translation>
    </message>
    <message>
        <source>Account Head Ledger for a Region</source>
        <translation>ഒരു പ്രദേശത്തെ അക്കൗണ്ട് ഹെഡ് ലെഡ്ജർ</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>പ്രദേശം</translation>
    </message>
    <message>
        <source>Account Head (%1 with donor transactions)</source>
        <translation>അക്കൗണ്ട് ഹെഡ് (ദാതാക്കളുടെ ഇടപാടുകളുള്ളവ %1)</translation>
    </message>
    <message>
        <source>No donor-linked transactions found for this region.</source>
        <translation>ഈ പ്രദേശത്ത് ദാതാക്കളുമായി ബന്ധിപ്പിച്ച ഇടപാടുകളില്ല.</translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <source>OK</source>
        <translation>ശരി</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Search (Ctrl+F)</source>
        <translation>തിരയുക (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>ക്രമീകരണങ്ങൾ</translation>
    </message>
    <message>
        <source>Data Management</source>
        <translation>ഡാറ്റ മാനേജ്മെന്റ്</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Excel-ലേക്ക് Export ചെയ്യുക</translation>
    </message>
    <message>
        <source>Back up all data to a .xlsx file</source>
        <translation>എല്ലാ വിവരങ്ങളും ഒരു .xlsx ഫയലിലേക്ക് ബാക്കപ്പ് ചെയ്യുന്നു</translation>
    </message>
    <message>
        <source>Import from Excel</source>
        <translation>Excel-ൽ നിന്ന് Import ചെയ്യുക</translation>
    </message>
    <message>
        <source>Merge data from a backup .xlsx file</source>
        <translation>ഒരു ബാക്കപ്പ് .xlsx ഫയലിലെ വിവരങ്ങൾ ലയിപ്പിക്കുന്നു</translation>
    </message>
    <message>
        <source>Reset &amp; Restore from Excel</source>
        <translation>എല്ലാം മായ്ച്ച് Excel-ൽ നിന്ന് Restore ചെയ്യുക</translation>
    </message>
    <message>
        <source>Erase all data and restore from backup — use for crash recovery or device migration</source>
        <translation>എല്ലാം മായ്ച്ച് ബാക്കപ്പിൽ നിന്ന് പുനഃസ്ഥാപിക്കുന്നു — ഒരു തകരാറിന് ശേഷമോ പുതിയ ഉപകരണത്തിലോ</translation>
    </message>
    <message>
        <source>Reset All Data</source>
        <translation>എല്ലാ വിവരങ്ങളും മായ്ക്കുക</translation>
    </message>
    <message>
        <source>Permanently erase all data from this device</source>
        <translation>ഈ ഉപകരണത്തിലെ എല്ലാ വിവരങ്ങളും സ്ഥിരമായി മായ്ക്കുന്നു</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>അവസാന മാറ്റം Undo ചെയ്യുക</translation>
    </message>
    <message>
        <source>Put the books back as they were before the last restore, import, overwrite, migration or erase</source>
        <translation>അവസാനത്തെ restore, import, overwrite, migration അല്ലെങ്കിൽ erase-ന് മുമ്പുള്ള അവസ്ഥയിലേക്ക് കണക്കുകൾ തിരികെ കൊണ്ടുവരുന്നു</translation>
    </message>
    <message>
        <source>Transaction Management</source>
        <translation>ഇടപാട് മാനേജ്മെന്റ്</translation>
    </message>
    <message>
        <source>Overwrite Transactions</source>
        <translation>ഇടപാടുകൾ Overwrite ചെയ്യുക</translation>
    </message>
    <message>
        <source>Replace all Account Heads &amp; Transactions from backup — donor data untouched</source>
        <translation>എല്ലാ അക്കൗണ്ട് ഹെഡുകളും ഇടപാടുകളും ബാക്കപ്പിലുള്ളവ കൊണ്ട് മാറ്റുന്നു — ദാതാക്കളുടെ വിവരങ്ങളെ ബാധിക്കില്ല</translation>
    </message>
    <message>
        <source>Migrate from Tandrel</source>
        <translation>Tandrel-ൽ നിന്ന് Migrate ചെയ്യുക</translation>
    </message>
    <message>
        <source>Bring data from a Tandrel backup (.xlsx) — skips duplicates, existing data untouched.</source>
        <translation>ഒരു Tandrel ബാക്കപ്പിലെ (.xlsx) വിവരങ്ങൾ കൊണ്ടുവരുന്നു — ആവർത്തനങ്ങൾ ഒഴിവാക്കും, നിലവിലുള്ള വിവരങ്ങളെ ബാധിക്കില്ല.</translation>
    </message>
    <message>
        <source>Close the Year</source>
        <translation>വർഷം ക്ലോസ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Bring the period&apos;s closing balance forward as the next year&apos;s opening balances, then move the period on</source>
        <translation>കാലയളവിന്റെ അവസാന ബാക്കി അടുത്ത വർഷത്തെ പ്രാരംഭ ബാക്കിയായി കൊണ്ടുപോകുന്നു, പിന്നെ കാലയളവ് മുന്നോട്ട് നീക്കുന്നു</translation>
    </message>
    <message>
        <source>App Info</source>
        <translation>ആപ്പ് വിവരം</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>പതിപ്പ്</translation>
    </message>
    <message>
        <source>Reading the books…</source>
        <translation>കണക്കുകൾ വായിക്കുന്നു…</translation>
    </message>
    <message>
        <source>Putting the books back…</source>
        <translation>കണക്കുകൾ തിരികെ കൊണ്ടുവരുന്നു…</translation>
    </message>
    <message>
        <source>Working on the books…</source>
        <translation>കണക്കുകളിൽ പ്രവർത്തിക്കുന്നു…</translation>
    </message>
</context>
<context>
    <name>ViewTransactionsScreen</name>
    <message>
        <source>View / Edit / Delete Transactions</source>
        <translation>ഇടപാടുകൾ കാണുക / തിരുത്തുക / ഡിലീറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Type, Account Head and Amount cannot be edited. To correct these, delete the record and re-enter from the Dashboard.</source>
        <translation>തരം, അക്കൗണ്ട് ഹെഡ്, തുക എന്നിവ മാറ്റാൻ കഴിയില്ല. ഇവ തിരുത്താൻ, രേഖ ഡിലീറ്റ് ചെയ്ത് Dashboard-ൽ വീണ്ടും രേഖപ്പെടുത്തുക.</translation>
    </message>
    <message>
        <source>Search by description, voucher, account head…</source>
        <translation>വിവരണം, വൗച്ചർ, അക്കൗണ്ട് ഹെഡ് കൊണ്ട് തിരയുക…</translation>
    </message>
    <message>
        <source>Search by date (e.g. 2026-06)</source>
        <translation>തീയതി കൊണ്ട് തിരയുക (ഉദാ: 2026-06)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>തരം</translation>
    </message>
    <message>
        <source>Voucher | Date</source>
        <translation>വൗച്ചർ | തീയതി</translation>
    </message>
    <message>
        <source>Date | Voucher</source>
        <translation>തീയതി | വൗച്ചർ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>തുക</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>തീയതി</translation>
    </message>
    <message>
        <source>Voucher</source>
        <translation>വൗച്ചർ</translation>
    </message>
    <message>
        <source>Acct Head</source>
        <translation>ഹെഡ്</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>വിവരണം</translation>
    </message>
    <message>
        <source>Donor ID</source>
        <translation>ദാതാവ്</translation>
    </message>
    <message>
        <source>Ledger Ref</source>
        <translation>ലെഡ്ജർ റഫ.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>തിരുത്തുക</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>വരവ്</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>ചെലവ്</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>രസീത്</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ഡിലീറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Donor %1</source>
        <translation>ദാതാവ് %1</translation>
    </message>
    <message>
        <source>Ref %1</source>
        <translation>റഫ. %1</translation>
    </message>
    <message>
        <source>Edit Transaction</source>
        <translation>ഇടപാട് തിരുത്തുക</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>അപ്ഡേറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Date *</source>
        <translation>തീയതി *</translation>
    </message>
    <message>
        <source>Voucher / Receipt No *</source>
        <translation>വൗച്ചർ / രസീത് നമ്പർ *</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>കുറിപ്പുകൾ</translation>
    </message>
    <message>
        <source>Manual Ledger Ref</source>
        <translation>പഴയ ലെഡ്ജർ റഫറൻസ്</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>column</comment>
        <translation>പ്രിന്റ്</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>column</comment>
        <translation>തിരുത്ത്</translation>
    </message>
    <message>
        <source>Del</source>
        <comment>column</comment>
        <translation>ഡിലീറ്റ്</translation>
    </message>
</context>
<context>
    <name>VoucherListFooter</name>
    <message>
        <source>No transactions yet.</source>
        <translation>ഇടപാടുകൾ ഇതുവരെയില്ല.</translation>
    </message>
</context>
<context>
    <name>VoucherListHeader</name>
    <message>
        <source>Type</source>
        <translation>തരം</translation>
    </message>
    <message>
        <source>Date  |  Voucher</source>
        <translation>തീയതി  |  വൗച്ചർ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>തുക</translation>
    </message>
</context>
<context>
    <name>VoucherRow</name>
    <message>
        <source>Receipt</source>
        <translation>രസീത്</translation>
    </message>
    <message>
        <source>Voucher</source>
        <translation>വൗച്ചർ</translation>
    </message>
</context>
</TS>
