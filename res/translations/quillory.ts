<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Quillory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;Quillory&lt;/h2&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Keeps the records of your meetings: agenda, attendees,&lt;br&gt;to-do items, minutes and documents.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; Tarvelin&lt;br&gt;Licensed under the GNU General Public License,&lt;br&gt;version 3 or later.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvanceSearchDlg</name>
    <message>
        <source>Te&amp;xt To be Searched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;o</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Text In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Meeting Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Agenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Att&amp;endees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doc&amp;ument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;inutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AgendaItemDlg</name>
    <message>
        <source>Agenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Agenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the changes to this agenda point?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AgendaPage</name>
    <message>
        <source>Delete the selected Meeting agenda?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Agenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Agendas for the current meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;genda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Marked Agenda Item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Quillory keeps the meetings in a working directory and cannot start without one. Start it again and select a directory.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttendeesPage</name>
    <message>
        <source>Delete the selected Meeting Attendee?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of an attendee; Enter adds it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Attendees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add attendees for the current meeting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Attendee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Att&amp;endees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Marked Attendee</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarAccessibility</name>
    <message>
        <source>%1, %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, no meetings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarPage</name>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dddd, MMMM d, yyyy</source>
        <comment>date format</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <comment>a week across a year end</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <comment>date format</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d</source>
        <comment>date format</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMM d</source>
        <comment>date format</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – %2, %3</source>
        <comment>first day, last day, year of a week</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarWeekList</name>
    <message>
        <source>%1 %2</source>
        <comment>weekday and day of the month</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Day View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to begin Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adv Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quick Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;odify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to &amp;Quick View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Synchronize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Agenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Day List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search &amp;Result Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style &amp;2003</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style &amp;XP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillory &amp;Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Quillory...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Meetings From Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Follow-up Meeting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send &amp;Invitation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Mi&amp;nutes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;o-Dos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toda&amp;y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System &amp;Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;un Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as &amp;Template...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Te&amp;mplates...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateForms</name>
    <message>
        <source>MMMM yyyy</source>
        <comment>Qt date format of a month</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>The date the calendar views show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>Date and time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;This meeting no longer exists.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follows: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow-ups: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting&apos;s page could not be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentItemDlg</name>
    <message>
        <source>Choose the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &amp;Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the changes to this document?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the path of the document or choose it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; does not exist. Keep this path?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentPage</name>
    <message>
        <source>Delete the selected Meeting Document?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Documents for the Current Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Docume&amp;nt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Marked Document</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportMeetingDlg</name>
    <message>
        <source>Export Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Meeting to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adobe Portable Document Format (PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Plain Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rich Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Generate PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Word Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Re&amp;quest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown (CommonMark)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Markdown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameBars</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>The action could not be completed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportListDlg</name>
    <message>
        <source>Meetings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Notes from Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Contacts from Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Meetings from Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n event(s) could not be read:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemPage</name>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Text of the Marked Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify %1</source>
        <extracomment>%1 is what the button acts on, such as &quot;the Marked Agenda Item&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>%1 is what the button acts on, such as &quot;the Marked Agenda Item&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveMeetingWindow</name>
    <message>
        <source>Run Meeting: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;revious</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;End Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter: minute line, Ctrl+T: to-do, Ctrl+D: decision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minute:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Owner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting end&amp;s at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presen&amp;t (tick who is here):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  %2 (%3 min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(No agenda)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point %1 of %2: %3 of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No agenda points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting: %1 (paused)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting was deleted while it ran: nothing more is written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting was changed elsewhere: its minutes were read again, and what you enter is added to them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute of &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decision: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decision of &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To-do of &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absent: nobody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absent: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attendance of &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting held from %1 to %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting has ended. Send the minutes to the attendees, or plan the follow-up meeting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send &amp;Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Follow-up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>The command &quot;%1&quot; could not be completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To-Dos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeetingChange</name>
    <message>
        <source>The change could not be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change could not be redone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeetingDetailPage</name>
    <message>
        <source>The note could not be exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the meeting icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Meeting Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Venue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Presided By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;con</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;otes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported the notes of &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes were not exported: no calendar store is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impo&amp;rt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;itle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(None)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Detai&amp;l</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeetingHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeetingLifeCycle</name>
    <message>
        <source>The meeting editor is not available in this build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting that was not finished could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Add &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow-up: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review of open to-dos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The follow-up meeting could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow-up &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change To-Do of &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the meeting &quot;%1&quot; of %2?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeetingSheet</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed on disk since you opened it. Overwrite it with your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload drops your changes and opens the meeting as it is on disk now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the new meeting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the changes to &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted on disk since you opened it. Save it again with your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Again writes the whole meeting back with your changes. Discard closes the editor and leaves the meeting deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; could not be used.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MinuteItemDlg</name>
    <message>
        <source>&amp;Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the changes to this minute?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MinutesPage</name>
    <message>
        <source>Delete the selected Meeting Minute?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Minutes for the current meeting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute&amp;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Marked Minute</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style 2003</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style XP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import From Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To-Dos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrganizerDlg</name>
    <message>
        <source>Meeting Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A meeting request names who sends it. Your name and mail address are kept for the next requests and can be changed in the Preference dialog.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrganizerFields</name>
    <message>
        <source>name@example.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your mail &amp;address:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferenceDlg</name>
    <message>
        <source>Preference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Working Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Working Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Working Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Requests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://calendar.example.org/dav/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept in the keyring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Publish meetings when synchronising</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None: vdirsyncer synchronizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rogram:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argu&amp;ments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the calendar server as an address beginning with http:// or https://, and your user name on it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ser&amp;ver address:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickAddPage</name>
    <message>
        <source>&amp;Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Venue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickSheet</name>
    <message>
        <source>The meeting could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quickly Add a Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the new meeting?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickViewPane</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the shortcut from Quick View Pane?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuickAdd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to close Quillory?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchResultBar</name>
    <message>
        <source>Search Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchResultList</name>
    <message>
        <source>1 meeting found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 meetings found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchScope</name>
    <message>
        <source>on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the week of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the meeting &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in all meetings from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>a month and its year</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectIconDlg</name>
    <message>
        <source>Select Meeting Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetPage</name>
    <message>
        <source>The meeting could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreFollower</name>
    <message>
        <source>Reading the meetings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meetings could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bringing the search index up to date...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the other meetings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The index of the meetings cannot be used (%1): the folder is read instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>These files are larger than any meeting file can be and were skipped:

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>The working directory is moved or deleted. Please select the working directory to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected Meeting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The directory you have selected does not exist or it is a write protected medium.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open the calendar store.
The folder %s could not be opened.
Please make sure the calendar store is set up correctly in this PC.

You can continue using the Quillory without calendar import and export in this PC till you set up the calendar store.

Please contact support@quillory.tarvelin.org for further queries.</source>
        <extracomment>%s is the folder of the calendar store</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <extracomment>the rich page&apos;s spelling of the meeting&apos;s id label</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presided by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Agenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ToDo</source>
        <extracomment>heading of the to-do list in the plain page; also a spreadsheet sheet&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To-Do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting ToDos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching For the Text %1</source>
        <extracomment>%1 is the searched text</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Result Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner</source>
        <extracomment>who is to do a to-do</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due</source>
        <extracomment>the day a to-do is to be done by</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n Occurrences)</source>
        <extracomment>%1 is the meeting&apos;s title, %n the number of hits in it</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the Title</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the Meeting Id</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the Presided By</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the Venue</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the Notes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the Agenda</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the Attendees</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the Minutes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the To-Dos</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the Document Names</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the Document Paths</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Synchronizer</name>
    <message>
        <source>Nothing to synchronize with: no synchronization program is set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started %1 to synchronize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The synchronization could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The synchronization is still running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronized with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It ended with the exit status %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It ended abnormally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The synchronization failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizing with %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the calendars on %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The to-do &quot;%1&quot; was completed on the server but changed here too: this side&apos;s change stands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing meetings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password could not be kept in the keyring.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemplatesDlg</name>
    <message>
        <source>Meeting Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; could not be renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the template &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoItemDlg</name>
    <message>
        <source>Todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the changes to this to-do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;ue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;wner</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoItemList</name>
    <message>
        <source>Todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoListModel</name>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To-Do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoListView</name>
    <message>
        <source>&amp;Open only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi&amp;gh priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;lter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text of the to-do or title of the meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The to-do could not be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program has changed the to-dos of this meeting. The list now shows them as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;ne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The to-dos whose owner is your name as set in Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;wner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To-Dos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodoPage</name>
    <message>
        <source>Delete the selected Meeting Todo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Todos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Todos for the current meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Todo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Marked To-Do</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>calcmd</name>
    <message>
        <source>The meeting could not be moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – %2 (%3)</source>
        <comment>a slot&apos;s first and last time and the number of its meetings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the &amp;Day</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>calpaint</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exporting</name>
    <message>
        <source>Word Documents (*.docx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCalendar Files (*.ics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Files (*.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting could not be exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported &apos;%1&apos; to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Word Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreadsheets (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> (%n character(s) printed as a replacement mark: no installed font has them)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Export to Markdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markdown Files (*.md)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>feedback</name>
    <message>
        <source>No program could open the file
%1
Open it from your file manager or with a program of your choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file but a folder, a pipe or a device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is larger than %1 MB, the most the program reads.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>guard</name>
    <message>
        <source>There is not enough memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>The help could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>importing</name>
    <message>
        <source>The event could not be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Imported %n meeting(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mailing</name>
    <message numerus="yes">
        <source>Send the invitation to %n attendee(s)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Send the minutes to %n attendee(s)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>These attendees have no mail address and are left out:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invitation: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are invited to the meeting &quot;%1&quot; on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venue: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting request is attached: open it to add the meeting to your calendar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attached are the minutes of the meeting &quot;%1&quot; held on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mail program can be opened: sending needs the program &quot;%1&quot; (package xdg-utils).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting request could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minutes could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail program could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened the mail program with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No attendee of this meeting has a mail address. Open the mail program with the invitation and no recipient?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No attendee of this meeting has a mail address. Open the mail program with the minutes and no recipient?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Without Recipients</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>msg</name>
    <message>
        <source>Quillory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This meeting no longer exists: its files were removed from the working folder. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting was deleted, but what was moved aside of its files could not all be removed. No meeting is read from these files; you may remove them yourself:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>printing</name>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>The file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be read. The program uses its default settings and keeps changes to them only until it ends.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>templating</name>
    <message>
        <source>Save as Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template &amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A template named &quot;%1&quot; exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved the template &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
