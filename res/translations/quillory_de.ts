<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Quillory</source>
        <translation>Über Quillory</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Quillory&lt;/h2&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Keeps the records of your meetings: agenda, attendees,&lt;br&gt;to-do items, minutes and documents.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; Tarvelin&lt;br&gt;Licensed under the GNU General Public License,&lt;br&gt;version 3 or later.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Quillory&lt;/h2&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Führt die Aufzeichnungen Ihrer Besprechungen: Tagesordnung, Teilnehmer,&lt;br&gt;Aufgaben, Protokoll und Dokumente.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; Tarvelin&lt;br&gt;Lizenziert unter der GNU General Public License,&lt;br&gt;Version 3 oder später.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AdvanceSearchDlg</name>
    <message>
        <source>Te&amp;xt To be Searched</source>
        <translation>Gesuchter &amp;Text</translation>
    </message>
    <message>
        <source>Date </source>
        <translation>Datum </translation>
    </message>
    <message>
        <source>&amp;Date Range</source>
        <translation>&amp;Zeitraum</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>T&amp;o</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>Search Text In</source>
        <translation>Text suchen in</translation>
    </message>
    <message>
        <source>&amp;Meeting Details</source>
        <translation>Besprechungs&amp;angaben</translation>
    </message>
    <message>
        <source>&amp;Agenda</source>
        <translation>Tages&amp;ordnung</translation>
    </message>
    <message>
        <source>Att&amp;endees</source>
        <translation>Teil&amp;nehmer</translation>
    </message>
    <message>
        <source>&amp;Todo</source>
        <translation>Auf&amp;gaben</translation>
    </message>
    <message>
        <source>Doc&amp;ument</source>
        <translation>&amp;Dokument</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>Not&amp;izen</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>Erweiterte Suche</translation>
    </message>
    <message>
        <source>M&amp;inutes</source>
        <translation>&amp;Protokoll</translation>
    </message>
</context>
<context>
    <name>AgendaItemDlg</name>
    <message>
        <source>Agenda</source>
        <translation>Tagesordnung</translation>
    </message>
    <message>
        <source>&amp;Agenda</source>
        <translation>&amp;Tagesordnungspunkt</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Uhrzeit</translation>
    </message>
    <message>
        <source>Discard the changes to this agenda point?</source>
        <translation>Die Änderungen an diesem Tagesordnungspunkt verwerfen?</translation>
    </message>
</context>
<context>
    <name>AgendaPage</name>
    <message>
        <source>Delete the selected Meeting agenda?</source>
        <translation>Den ausgewählten Tagesordnungspunkt löschen?</translation>
    </message>
    <message>
        <source>Meeting Agenda</source>
        <translation>Tagesordnung der Besprechung</translation>
    </message>
    <message>
        <source>Add Agendas for the current meeting</source>
        <translation>Tagesordnungspunkte für diese Besprechung hinzufügen</translation>
    </message>
    <message>
        <source>A&amp;genda</source>
        <translation>Ta&amp;gesordnung</translation>
    </message>
    <message>
        <source>the Marked Agenda Item</source>
        <translation>den markierten Tagesordnungspunkt</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Quillory keeps the meetings in a working directory and cannot start without one. Start it again and select a directory.</source>
        <translation>Quillory speichert die Besprechungen in einem Arbeitsordner und kann ohne ihn nicht starten. Starten Sie es erneut und wählen Sie einen Ordner aus.</translation>
    </message>
</context>
<context>
    <name>AttendeesPage</name>
    <message>
        <source>Delete the selected Meeting Attendee?</source>
        <translation>Den ausgewählten Teilnehmer löschen?</translation>
    </message>
    <message>
        <source>Name of an attendee; Enter adds it</source>
        <translation>Name eines Teilnehmers; die Eingabetaste fügt ihn hinzu</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Meeting Attendees</source>
        <translation>Teilnehmer der Besprechung</translation>
    </message>
    <message>
        <source>Add attendees for the current meeting.</source>
        <translation>Teilnehmer für diese Besprechung hinzufügen.</translation>
    </message>
    <message>
        <source>New Attendee</source>
        <translation>Neuer Teilnehmer</translation>
    </message>
    <message>
        <source>Att&amp;endees</source>
        <translation>Teilneh&amp;mer</translation>
    </message>
    <message>
        <source>the Marked Attendee</source>
        <translation>den markierten Teilnehmer</translation>
    </message>
</context>
<context>
    <name>CalendarAccessibility</name>
    <message>
        <source>%1, %2 %3</source>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, no meetings</source>
        <translation>%1, keine Besprechungen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
</context>
<context>
    <name>CalendarPage</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>dddd, MMMM d, yyyy</source>
        <comment>date format</comment>
        <translation>dddd, d. MMMM yyyy</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <comment>a week across a year end</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <comment>date format</comment>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <source>d</source>
        <comment>date format</comment>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>MMM d</source>
        <comment>date format</comment>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>%1 – %2, %3</source>
        <comment>first day, last day, year of a week</comment>
        <translation>%1 – %2 %3</translation>
    </message>
</context>
<context>
    <name>CalendarWeekList</name>
    <message>
        <source>%1 %2</source>
        <comment>weekday and day of the month</comment>
        <translation>%1 %2.</translation>
    </message>
</context>
<context>
    <name>CaptionBar</name>
    <message>
        <source>Day View</source>
        <translation>Tagesansicht</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Click to begin Search</source>
        <translation>Klicken, um die Suche zu beginnen</translation>
    </message>
    <message>
        <source>Adv Search</source>
        <translation>Erw. Suche</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>S&amp;uchen:</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>Erweiterte Suche</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Quick Add</source>
        <translation>&amp;Schnell hinzufügen</translation>
    </message>
    <message>
        <source>M&amp;odify</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>Add to &amp;Quick View</source>
        <translation>Zur S&amp;chnellansicht hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Export Meeting</source>
        <translation>Besprechung &amp;exportieren</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Akt&amp;ualisieren</translation>
    </message>
    <message>
        <source>&amp;Synchronize</source>
        <translation>&amp;Synchronisieren</translation>
    </message>
    <message>
        <source>&amp;Preference</source>
        <translation>Ein&amp;stellungen</translation>
    </message>
    <message>
        <source>&amp;Agenda</source>
        <translation>&amp;Agenda</translation>
    </message>
    <message>
        <source>&amp;Day List</source>
        <translation>&amp;Tagesliste</translation>
    </message>
    <message>
        <source>&amp;Week</source>
        <translation>&amp;Woche</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Monat</translation>
    </message>
    <message>
        <source>Search &amp;Result Bar</source>
        <translation>Such&amp;ergebnisleiste</translation>
    </message>
    <message>
        <source>Style &amp;2003</source>
        <translation>Stil &amp;2003</translation>
    </message>
    <message>
        <source>Style &amp;XP</source>
        <translation>Stil &amp;XP</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Werk&amp;zeugleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Quillory &amp;Website</source>
        <translation>Quillory-&amp;Website</translation>
    </message>
    <message>
        <source>&amp;About Quillory...</source>
        <translation>&amp;Über Quillory …</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Import Meetings From Calendar</source>
        <translation>Besprechungen aus Kalender &amp;importieren</translation>
    </message>
    <message>
        <source>&amp;Follow-up Meeting...</source>
        <translation>&amp;Folgebesprechung …</translation>
    </message>
    <message>
        <source>Send &amp;Invitation...</source>
        <translation>&amp;Einladung senden …</translation>
    </message>
    <message>
        <source>Send Mi&amp;nutes...</source>
        <translation>&amp;Protokoll senden …</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau …</translation>
    </message>
    <message>
        <source>T&amp;o-Dos</source>
        <translation>Auf&amp;gaben</translation>
    </message>
    <message>
        <source>Toda&amp;y</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>Zu&amp;rück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>We&amp;iter</translation>
    </message>
    <message>
        <source>System &amp;Colours</source>
        <translation>System&amp;farben</translation>
    </message>
    <message>
        <source>R&amp;un Meeting</source>
        <translation>Besprechung &amp;durchführen</translation>
    </message>
    <message>
        <source>Save as &amp;Template...</source>
        <translation>Als &amp;Vorlage speichern …</translation>
    </message>
    <message>
        <source>Meeting Te&amp;mplates...</source>
        <translation>Besprechungsvorla&amp;gen …</translation>
    </message>
</context>
<context>
    <name>DateForms</name>
    <message>
        <source>MMMM yyyy</source>
        <comment>Qt date format of a month</comment>
        <translation>MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>The date the calendar views show</source>
        <translation>Das Datum, das die Kalenderansichten zeigen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>DetailView</name>
    <message>
        <source>Date and time:</source>
        <translation>Datum und Uhrzeit:</translation>
    </message>
    <message>
        <source>Venue:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>&lt;p&gt;This meeting no longer exists.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Diese Besprechung gibt es nicht mehr.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Meeting Details</source>
        <translation>Besprechungsangaben</translation>
    </message>
    <message>
        <source>Follows: %1</source>
        <translation>Folgt auf: %1</translation>
    </message>
    <message>
        <source>Follow-ups: %1</source>
        <translation>Folgebesprechungen: %1</translation>
    </message>
    <message>
        <source>The meeting&apos;s page could not be shown.</source>
        <translation>Die Seite der Besprechung konnte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>DocumentItemDlg</name>
    <message>
        <source>Choose the file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>File &amp;Path</source>
        <translation>Datei&amp;pfad</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard the changes to this document?</source>
        <translation>Die Änderungen an diesem Dokument verwerfen?</translation>
    </message>
    <message>
        <source>Type the path of the document or choose it.</source>
        <translation>Geben Sie den Pfad des Dokuments ein oder wählen Sie es aus.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; does not exist. Keep this path?</source>
        <translation>Die Datei „%1“ existiert nicht. Diesen Pfad trotzdem behalten?</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
</context>
<context>
    <name>DocumentPage</name>
    <message>
        <source>Delete the selected Meeting Document?</source>
        <translation>Das ausgewählte Dokument löschen?</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Meeting Documents</source>
        <translation>Dokumente der Besprechung</translation>
    </message>
    <message>
        <source>Add Documents for the Current Meeting</source>
        <translation>Dokumente für diese Besprechung hinzufügen</translation>
    </message>
    <message>
        <source>Docume&amp;nt</source>
        <translation>Dok&amp;ument</translation>
    </message>
    <message>
        <source>the Marked Document</source>
        <translation>das markierte Dokument</translation>
    </message>
</context>
<context>
    <name>ExportMeetingDlg</name>
    <message>
        <source>Export Meeting</source>
        <translation>Besprechung exportieren</translation>
    </message>
    <message>
        <source>Export Meeting to</source>
        <translation>Besprechung exportieren als</translation>
    </message>
    <message>
        <source>Adobe Portable Document Format (PDF)</source>
        <translation>Adobe Portable Document Format (PDF)</translation>
    </message>
    <message>
        <source>HTML Format</source>
        <translation>HTML-Format</translation>
    </message>
    <message>
        <source>&amp;Plain Format</source>
        <translation>&amp;Einfaches Format</translation>
    </message>
    <message>
        <source>&amp;Rich Format</source>
        <translation>&amp;Gestaltetes Format</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Generate PDF</source>
        <translation>&amp;PDF erzeugen</translation>
    </message>
    <message>
        <source>Office Documents</source>
        <translation>Office-Dokumente</translation>
    </message>
    <message>
        <source>&amp;Word Document</source>
        <translation>&amp;Word-Dokument</translation>
    </message>
    <message>
        <source>&amp;Spreadsheet</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>Meeting Re&amp;quest</source>
        <translation>Besprechungs&amp;anfrage</translation>
    </message>
    <message>
        <source>Markdown (CommonMark)</source>
        <translation>Markdown (CommonMark)</translation>
    </message>
    <message>
        <source>&amp;Markdown</source>
        <translation>&amp;Markdown</translation>
    </message>
</context>
<context>
    <name>FrameBars</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Meeting</source>
        <translation>Be&amp;sprechung</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>GROSS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>ROLL</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>The action could not be completed.</source>
        <translation>Die Aktion konnte nicht abgeschlossen werden.</translation>
    </message>
</context>
<context>
    <name>ImportListDlg</name>
    <message>
        <source>Meetings</source>
        <translation>Besprechungen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Import Notes from Calendar</source>
        <translation>Notizen aus dem Kalender importieren</translation>
    </message>
    <message>
        <source>Import Contacts from Calendar</source>
        <translation>Kontakte aus dem Kalender importieren</translation>
    </message>
    <message>
        <source>Import Meetings from Calendar</source>
        <translation>Besprechungen aus dem Kalender importieren</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederkehrend</translation>
    </message>
    <message>
        <source>Already imported</source>
        <translation>Bereits importiert</translation>
    </message>
    <message numerus="yes">
        <source>%n event(s) could not be read:</source>
        <translation>
            <numerusform>%n Termin konnte nicht gelesen werden:</numerusform>
            <numerusform>%n Termine konnten nicht gelesen werden:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemPage</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Mod</source>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>&amp;Del</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Hoch</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>&amp;Runter</translation>
    </message>
    <message>
        <source>Full Text of the Marked Row</source>
        <translation>Vollständiger Text der markierten Zeile</translation>
    </message>
    <message>
        <source>Modify %1</source>
        <extracomment>%1 is what the button acts on, such as &quot;the Marked Agenda Item&quot;</extracomment>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>%1 is what the button acts on, such as &quot;the Marked Agenda Item&quot;</extracomment>
        <translation>%1 löschen</translation>
    </message>
</context>
<context>
    <name>LiveMeetingWindow</name>
    <message>
        <source>Run Meeting: %1</source>
        <translation>Besprechung durchführen: %1</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Tagesordnung</translation>
    </message>
    <message>
        <source>P&amp;revious</source>
        <translation>Zu&amp;rück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;End Meeting</source>
        <translation>Besprechung &amp;beenden</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message>
        <source>Enter: minute line, Ctrl+T: to-do, Ctrl+D: decision</source>
        <translation>Eingabe: Protokollzeile, Strg+T: Aufgabe, Strg+D: Beschluss</translation>
    </message>
    <message>
        <source>&amp;Due</source>
        <translation>Fälli&amp;g</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>&amp;Minute:</source>
        <translation>Proto&amp;kollzeile:</translation>
    </message>
    <message>
        <source>&amp;Owner:</source>
        <translation>&amp;Verantwortlich:</translation>
    </message>
    <message>
        <source>Meeting end&amp;s at:</source>
        <translation>Ende &amp;um:</translation>
    </message>
    <message>
        <source>Presen&amp;t (tick who is here):</source>
        <translation>&amp;Anwesend (ankreuzen):</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>%1  %2 (%3 min)</source>
        <translation>%1  %2 (%3 Min.)</translation>
    </message>
    <message>
        <source>(No agenda)</source>
        <translation>(Keine Tagesordnung)</translation>
    </message>
    <message>
        <source>Point %1 of %2: %3 of %4</source>
        <translation>Punkt %1 von %2: %3 von %4</translation>
    </message>
    <message>
        <source>No agenda points</source>
        <translation>Keine Tagesordnungspunkte</translation>
    </message>
    <message>
        <source>Meeting: %1 (paused)</source>
        <translation>Besprechung: %1 (angehalten)</translation>
    </message>
    <message>
        <source>Meeting: %1</source>
        <translation>Besprechung: %1</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>The meeting was deleted while it ran: nothing more is written.</source>
        <translation>Die Besprechung wurde während der Durchführung gelöscht: Es wird nichts mehr geschrieben.</translation>
    </message>
    <message>
        <source>The meeting was changed elsewhere: its minutes were read again, and what you enter is added to them.</source>
        <translation>Die Besprechung wurde anderswo geändert: Ihr Protokoll wurde neu gelesen, und Ihre Eingaben werden ihm angefügt.</translation>
    </message>
    <message>
        <source>The meeting could not be written.</source>
        <translation>Die Besprechung konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Minute of &apos;%1&apos;</source>
        <translation>Protokollzeile von „%1“</translation>
    </message>
    <message>
        <source>Decision: %1</source>
        <translation>Beschluss: %1</translation>
    </message>
    <message>
        <source>Decision of &apos;%1&apos;</source>
        <translation>Beschluss von „%1“</translation>
    </message>
    <message>
        <source>To-do of &apos;%1&apos;</source>
        <translation>Aufgabe von „%1“</translation>
    </message>
    <message>
        <source>Absent: nobody</source>
        <translation>Abwesend: niemand</translation>
    </message>
    <message>
        <source>Absent: %1</source>
        <translation>Abwesend: %1</translation>
    </message>
    <message>
        <source>Attendance of &apos;%1&apos;</source>
        <translation>Anwesenheit bei „%1“</translation>
    </message>
    <message>
        <source>Meeting held from %1 to %2 (%3)</source>
        <translation>Besprechung von %1 bis %2 (%3)</translation>
    </message>
    <message>
        <source>End of &apos;%1&apos;</source>
        <translation>Ende von „%1“</translation>
    </message>
    <message>
        <source>The meeting has ended. Send the minutes to the attendees, or plan the follow-up meeting?</source>
        <translation>Die Besprechung ist beendet. Das Protokoll an die Teilnehmer senden oder die Folgebesprechung planen?</translation>
    </message>
    <message>
        <source>Send &amp;Minutes</source>
        <translation>&amp;Protokoll senden</translation>
    </message>
    <message>
        <source>&amp;Follow-up</source>
        <translation>&amp;Folgebesprechung</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>The command &quot;%1&quot; could not be completed.</source>
        <translation>Der Befehl „%1“ konnte nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>Tagesansicht</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>Wochenansicht</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>Monatsansicht</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detailansicht</translation>
    </message>
    <message>
        <source>To-Dos</source>
        <translation>Aufgaben</translation>
    </message>
</context>
<context>
    <name>MeetingChange</name>
    <message>
        <source>The change could not be undone.</source>
        <translation>Die Änderung konnte nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>The change could not be redone.</source>
        <translation>Die Änderung konnte nicht wiederholt werden.</translation>
    </message>
</context>
<context>
    <name>MeetingDetailPage</name>
    <message>
        <source>The note could not be exported.</source>
        <translation>Die Notiz konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Choose the meeting icon</source>
        <translation>Das Symbol der Besprechung auswählen</translation>
    </message>
    <message>
        <source>&amp;Meeting Id</source>
        <translation>&amp;Besprechungs-ID</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Datum</translation>
    </message>
    <message>
        <source>&amp;Venue</source>
        <translation>&amp;Ort</translation>
    </message>
    <message>
        <source>&amp;Presided By</source>
        <translation>&amp;Vorsitz</translation>
    </message>
    <message>
        <source>I&amp;con</source>
        <translation>&amp;Symbol</translation>
    </message>
    <message>
        <source>N&amp;otes</source>
        <translation>&amp;Notizen</translation>
    </message>
    <message>
        <source>Exported the notes of &apos;%1&apos;</source>
        <translation>Die Notizen von „%1“ wurden exportiert</translation>
    </message>
    <message>
        <source>The notes were not exported: no calendar store is available.</source>
        <translation>Die Notizen wurden nicht exportiert: Es ist kein Kalenderspeicher verfügbar.</translation>
    </message>
    <message>
        <source>Calendar Notes</source>
        <translation>Kalendernotizen</translation>
    </message>
    <message>
        <source>Impo&amp;rt</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>T&amp;itle</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Keine)</translation>
    </message>
    <message>
        <source>&amp;From template</source>
        <translation>Aus Vo&amp;rlage</translation>
    </message>
    <message>
        <source>Meeting Detai&amp;l</source>
        <translation>Bes&amp;prechungsangaben</translation>
    </message>
</context>
<context>
    <name>MeetingHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>MeetingLifeCycle</name>
    <message>
        <source>The meeting editor is not available in this build.</source>
        <translation>Der Besprechungseditor ist in dieser Ausgabe nicht verfügbar.</translation>
    </message>
    <message>
        <source>The meeting that was not finished could not be removed.</source>
        <translation>Die nicht fertiggestellte Besprechung konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The meeting could not be created.</source>
        <translation>Die Besprechung konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Add &apos;%1&apos;</source>
        <translation>„%1“ hinzufügen</translation>
    </message>
    <message>
        <source>Quick Add &apos;%1&apos;</source>
        <translation>„%1“ schnell hinzufügen</translation>
    </message>
    <message>
        <source>Follow-up: </source>
        <translation>Folgebesprechung: </translation>
    </message>
    <message>
        <source>Review of open to-dos</source>
        <translation>Durchsicht der offenen Aufgaben</translation>
    </message>
    <message>
        <source>The follow-up meeting could not be created.</source>
        <translation>Die Folgebesprechung konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Follow-up &apos;%1&apos;</source>
        <translation>Folgebesprechung zu „%1“</translation>
    </message>
    <message>
        <source>Modify &apos;%1&apos;</source>
        <translation>„%1“ ändern</translation>
    </message>
    <message>
        <source>The meeting could not be deleted.</source>
        <translation>Die Besprechung konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos;</source>
        <translation>„%1“ löschen</translation>
    </message>
    <message>
        <source>Move &apos;%1&apos;</source>
        <translation>„%1“ verschieben</translation>
    </message>
    <message>
        <source>Change To-Do of &apos;%1&apos;</source>
        <translation>Aufgabe von „%1“ ändern</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the meeting &quot;%1&quot; of %2?</source>
        <translation>Möchten Sie die Besprechung „%1“ vom %2 wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>MeetingSheet</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Modify Meeting</source>
        <translation>Besprechung ändern</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed on disk since you opened it. Overwrite it with your changes?</source>
        <translation>„%1“ wurde auf dem Datenträger geändert, seit Sie es geöffnet haben. Mit Ihren Änderungen überschreiben?</translation>
    </message>
    <message>
        <source>Reload drops your changes and opens the meeting as it is on disk now.</source>
        <translation>Neu laden verwirft Ihre Änderungen und öffnet die Besprechung so, wie sie jetzt auf dem Datenträger ist.</translation>
    </message>
    <message>
        <source>Discard the new meeting?</source>
        <translation>Die neue Besprechung verwerfen?</translation>
    </message>
    <message>
        <source>Discard the changes to &apos;%1&apos;?</source>
        <translation>Die Änderungen an „%1“ verwerfen?</translation>
    </message>
    <message>
        <source>Meeting Pages</source>
        <translation>Seiten der Besprechung</translation>
    </message>
    <message>
        <source>New Meeting</source>
        <translation>Neue Besprechung</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted on disk since you opened it. Save it again with your changes?</source>
        <translation>„%1“ wurde auf dem Datenträger gelöscht, seit Sie es geöffnet haben. Mit Ihren Änderungen erneut speichern?</translation>
    </message>
    <message>
        <source>&amp;Save Again</source>
        <translation>&amp;Erneut speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Save Again writes the whole meeting back with your changes. Discard closes the editor and leaves the meeting deleted.</source>
        <translation>Erneut speichern schreibt die ganze Besprechung mit Ihren Änderungen zurück. Verwerfen schließt den Editor, und die Besprechung bleibt gelöscht.</translation>
    </message>
    <message>
        <source>The meeting could not be saved.</source>
        <translation>Die Besprechung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Meeting records</source>
        <translation>Besprechungsprotokolle</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; could not be used.</source>
        <translation>Die Vorlage „%1“ konnte nicht verwendet werden.</translation>
    </message>
</context>
<context>
    <name>MinuteItemDlg</name>
    <message>
        <source>&amp;Minute</source>
        <translation>&amp;Protokollpunkt</translation>
    </message>
    <message>
        <source>Discard the changes to this minute?</source>
        <translation>Die Änderungen an diesem Protokollpunkt verwerfen?</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Protokollpunkt</translation>
    </message>
</context>
<context>
    <name>MinutesPage</name>
    <message>
        <source>Delete the selected Meeting Minute?</source>
        <translation>Den ausgewählten Protokollpunkt löschen?</translation>
    </message>
    <message>
        <source>Meeting Minutes</source>
        <translation>Protokoll der Besprechung</translation>
    </message>
    <message>
        <source>Add Minutes for the current meeting.</source>
        <translation>Protokollpunkte für diese Besprechung hinzufügen.</translation>
    </message>
    <message>
        <source>Minute&amp;s</source>
        <translation>Proto&amp;koll</translation>
    </message>
    <message>
        <source>the Marked Minute</source>
        <translation>den markierten Protokollpunkt</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Besprechungen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Style 2003</source>
        <translation>Stil 2003</translation>
    </message>
    <message>
        <source>Style XP</source>
        <translation>Stil XP</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Preference</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Import From Calendar</source>
        <translation>Aus Kalender importieren</translation>
    </message>
    <message>
        <source>To-Dos</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
</context>
<context>
    <name>OrganizerDlg</name>
    <message>
        <source>Meeting Request</source>
        <translation>Besprechungsanfrage</translation>
    </message>
    <message>
        <source>A meeting request names who sends it. Your name and mail address are kept for the next requests and can be changed in the Preference dialog.</source>
        <translation>Eine Besprechungsanfrage nennt ihren Absender. Ihr Name und Ihre E-Mail-Adresse werden für die nächsten Anfragen gespeichert und können im Dialog „Einstellungen“ geändert werden.</translation>
    </message>
</context>
<context>
    <name>OrganizerFields</name>
    <message>
        <source>name@example.org</source>
        <translation>name@example.org</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Ihr &amp;Name:</translation>
    </message>
    <message>
        <source>Your mail &amp;address:</source>
        <translation>Ihre E-Mail-&amp;Adresse:</translation>
    </message>
</context>
<context>
    <name>PreferenceDlg</name>
    <message>
        <source>Preference</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Select Working Directory</source>
        <translation>Arbeitsordner auswählen</translation>
    </message>
    <message>
        <source>Current Working Directory</source>
        <translation>Aktueller Arbeitsordner</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen …</translation>
    </message>
    <message>
        <source>Pick a Directory</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Selected Working Directory</source>
        <translation>Ausgewählter Arbeitsordner</translation>
    </message>
    <message>
        <source>Meeting Requests</source>
        <translation>Besprechungsanfragen</translation>
    </message>
    <message>
        <source>Calendar Server</source>
        <translation>Kalenderserver</translation>
    </message>
    <message>
        <source>https://calendar.example.org/dav/</source>
        <translation>https://kalender.example.org/dav/</translation>
    </message>
    <message>
        <source>Kept in the keyring</source>
        <translation>Wird im Schlüsselbund gespeichert</translation>
    </message>
    <message>
        <source>&amp;Publish meetings when synchronising</source>
        <translation>Besprechungen beim Synchronisieren verö&amp;ffentlichen</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Ben&amp;utzername:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <source>Synchronization Program</source>
        <translation>Synchronisierungsprogramm</translation>
    </message>
    <message>
        <source>None: vdirsyncer synchronizes</source>
        <translation>Keines: vdirsyncer synchronisiert</translation>
    </message>
    <message>
        <source>P&amp;rogram:</source>
        <translation>P&amp;rogramm:</translation>
    </message>
    <message>
        <source>Argu&amp;ments:</source>
        <translation>Argu&amp;mente:</translation>
    </message>
    <message>
        <source>Enter the calendar server as an address beginning with http:// or https://, and your user name on it.</source>
        <translation>Geben Sie den Kalenderserver als Adresse ein, die mit http:// oder https:// beginnt, und Ihren Benutzernamen dort.</translation>
    </message>
    <message>
        <source>Ser&amp;ver address:</source>
        <translation>Ser&amp;veradresse:</translation>
    </message>
</context>
<context>
    <name>QuickAddPage</name>
    <message>
        <source>&amp;Title</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Datum</translation>
    </message>
    <message>
        <source>&amp;Venue</source>
        <translation>&amp;Ort</translation>
    </message>
</context>
<context>
    <name>QuickSheet</name>
    <message>
        <source>The meeting could not be saved.</source>
        <translation>Die Besprechung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Quickly Add a Meeting</source>
        <translation>Schnell eine Besprechung hinzufügen</translation>
    </message>
    <message>
        <source>Add Meeting</source>
        <translation>Besprechung hinzufügen</translation>
    </message>
    <message>
        <source>Discard the new meeting?</source>
        <translation>Die neue Besprechung verwerfen?</translation>
    </message>
</context>
<context>
    <name>QuickViewPane</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the shortcut from Quick View Pane?</source>
        <translation>Die Verknüpfung aus der Schnellansicht entfernen?</translation>
    </message>
    <message>
        <source>QuickAdd</source>
        <translation>Kurzerfassung</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Export Meeting</source>
        <translation>Besprechung exportieren</translation>
    </message>
    <message>
        <source>Are you sure you want to close Quillory?</source>
        <translation>Möchten Sie Quillory wirklich beenden?</translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation>Schnellansicht</translation>
    </message>
</context>
<context>
    <name>SearchResultBar</name>
    <message>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
</context>
<context>
    <name>SearchResultList</name>
    <message>
        <source>1 meeting found</source>
        <translation>1 Besprechung gefunden</translation>
    </message>
    <message>
        <source>%1 meetings found</source>
        <translation>%1 Besprechungen gefunden</translation>
    </message>
</context>
<context>
    <name>SearchScope</name>
    <message>
        <source>on %1</source>
        <translation>am %1</translation>
    </message>
    <message>
        <source>in the week of %1</source>
        <translation>in der Woche vom %1</translation>
    </message>
    <message>
        <source>in the meeting &quot;%1&quot;</source>
        <translation>in der Besprechung „%1“</translation>
    </message>
    <message>
        <source>in all meetings from %1 to %2</source>
        <translation>in allen Besprechungen vom %1 bis %2</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>a month and its year</comment>
        <translation>im %1</translation>
    </message>
</context>
<context>
    <name>SelectIconDlg</name>
    <message>
        <source>Select Meeting Icon</source>
        <translation>Besprechungssymbol auswählen</translation>
    </message>
    <message>
        <source>Icon %1</source>
        <translation>Symbol %1</translation>
    </message>
</context>
<context>
    <name>SheetPage</name>
    <message>
        <source>The meeting could not be saved.</source>
        <translation>Die Besprechung konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>StoreFollower</name>
    <message>
        <source>Reading the meetings...</source>
        <translation>Die Besprechungen werden gelesen …</translation>
    </message>
    <message>
        <source>The meetings could not be read.</source>
        <translation>Die Besprechungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Bringing the search index up to date...</source>
        <translation>Der Suchindex wird aktualisiert …</translation>
    </message>
    <message>
        <source>Reading the other meetings...</source>
        <translation>Die übrigen Besprechungen werden gelesen …</translation>
    </message>
    <message>
        <source>The index of the meetings cannot be used (%1): the folder is read instead.</source>
        <translation>Der Index der Besprechungen kann nicht verwendet werden (%1): Stattdessen wird der Ordner gelesen.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>These files are larger than any meeting file can be and were skipped:

%1</source>
        <translation>Diese Dateien sind größer, als eine Besprechungsdatei sein kann, und wurden übersprungen:

%1</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>The working directory is moved or deleted. Please select the working directory to continue.</source>
        <translation>Der Arbeitsordner wurde verschoben oder gelöscht. Bitte wählen Sie den Arbeitsordner aus, um fortzufahren.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected Meeting?</source>
        <translation>Möchten Sie die ausgewählte Besprechung wirklich löschen?</translation>
    </message>
    <message>
        <source>The directory you have selected does not exist or it is a write protected medium.</source>
        <translation>Der ausgewählte Ordner existiert nicht oder liegt auf einem schreibgeschützten Datenträger.</translation>
    </message>
    <message>
        <source>Unable to open the calendar store.
The folder %s could not be opened.
Please make sure the calendar store is set up correctly in this PC.

You can continue using the Quillory without calendar import and export in this PC till you set up the calendar store.

Please contact support@quillory.tarvelin.org for further queries.</source>
        <extracomment>%s is the folder of the calendar store</extracomment>
        <translation>Der Kalenderspeicher kann nicht geöffnet werden.
Der Ordner %s konnte nicht geöffnet werden.
Bitte prüfen Sie, ob der Kalenderspeicher auf diesem Rechner richtig eingerichtet ist.

Sie können Quillory auf diesem Rechner ohne Import und Export aus dem Kalender weiter verwenden, bis der Kalenderspeicher eingerichtet ist.

Bei weiteren Fragen wenden Sie sich bitte an support@quillory.tarvelin.org.</translation>
    </message>
    <message>
        <source>Meeting Details</source>
        <translation>Besprechungsangaben</translation>
    </message>
    <message>
        <source>Meeting Id</source>
        <translation>Besprechungs-ID</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <extracomment>the rich page&apos;s spelling of the meeting&apos;s id label</extracomment>
        <translation>Besprechungs-ID</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Presided by</source>
        <translation>Vorsitz</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Angaben</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Tagesordnung</translation>
    </message>
    <message>
        <source>Meeting Agenda</source>
        <translation>Tagesordnung der Besprechung</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>ToDo</source>
        <extracomment>heading of the to-do list in the plain page; also a spreadsheet sheet&apos;s name</extracomment>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>To-Do</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Meeting ToDos</source>
        <translation>Aufgaben der Besprechung</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Meeting Documents</source>
        <translation>Dokumente der Besprechung</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Searching For the Text %1</source>
        <extracomment>%1 is the searched text</extracomment>
        <translation>Suche nach dem Text %1</translation>
    </message>
    <message>
        <source>No Result Found</source>
        <translation>Nichts gefunden</translation>
    </message>
    <message>
        <source>Owner</source>
        <extracomment>who is to do a to-do</extracomment>
        <translation>Verantwortlich</translation>
    </message>
    <message>
        <source>Due</source>
        <extracomment>the day a to-do is to be done by</extracomment>
        <translation>Fällig</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n Occurrences)</source>
        <extracomment>%1 is the meeting&apos;s title, %n the number of hits in it</extracomment>
        <translation>
            <numerusform>%1 (%n Fundstelle)</numerusform>
            <numerusform>%1 (%n Fundstellen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the Title</source>
        <translation>
            <numerusform>%n Fundstelle im Titel</numerusform>
            <numerusform>%n Fundstellen im Titel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the Meeting Id</source>
        <translation>
            <numerusform>%n Fundstelle in der Besprechungs-ID</numerusform>
            <numerusform>%n Fundstellen in der Besprechungs-ID</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the Presided By</source>
        <translation>
            <numerusform>%n Fundstelle im Vorsitz</numerusform>
            <numerusform>%n Fundstellen im Vorsitz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the Venue</source>
        <translation>
            <numerusform>%n Fundstelle im Ort</numerusform>
            <numerusform>%n Fundstellen im Ort</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the Notes</source>
        <translation>
            <numerusform>%n Fundstelle in den Notizen</numerusform>
            <numerusform>%n Fundstellen in den Notizen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the Agenda</source>
        <translation>
            <numerusform>%n Fundstelle in der Tagesordnung</numerusform>
            <numerusform>%n Fundstellen in der Tagesordnung</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the Attendees</source>
        <translation>
            <numerusform>%n Fundstelle in den Teilnehmern</numerusform>
            <numerusform>%n Fundstellen in den Teilnehmern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the Minutes</source>
        <translation>
            <numerusform>%n Fundstelle im Protokoll</numerusform>
            <numerusform>%n Fundstellen im Protokoll</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the To-Dos</source>
        <translation>
            <numerusform>%n Fundstelle in den Aufgaben</numerusform>
            <numerusform>%n Fundstellen in den Aufgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the Document Names</source>
        <translation>
            <numerusform>%n Fundstelle in den Dokumentnamen</numerusform>
            <numerusform>%n Fundstellen in den Dokumentnamen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Occurrences found in the Document Paths</source>
        <translation>
            <numerusform>%n Fundstelle in den Dokumentpfaden</numerusform>
            <numerusform>%n Fundstellen in den Dokumentpfaden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Synchronizer</name>
    <message>
        <source>Nothing to synchronize with: no synchronization program is set up.</source>
        <translation>Nichts zu synchronisieren: Es ist kein Synchronisierungsprogramm eingerichtet.</translation>
    </message>
    <message>
        <source>Started %1 to synchronize</source>
        <translation>%1 zum Synchronisieren gestartet</translation>
    </message>
    <message>
        <source>The synchronization could not be started.</source>
        <translation>Die Synchronisierung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The program could not be started.</source>
        <translation>Das Programm konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The synchronization is still running.</source>
        <translation>Die Synchronisierung läuft noch.</translation>
    </message>
    <message>
        <source>Synchronized with %1</source>
        <translation>Mit %1 synchronisiert</translation>
    </message>
    <message>
        <source>It ended with the exit status %1.</source>
        <translation>Es wurde mit dem Exit-Status %1 beendet.</translation>
    </message>
    <message>
        <source>It ended abnormally.</source>
        <translation>Es wurde nicht ordnungsgemäß beendet.</translation>
    </message>
    <message>
        <source>The synchronization failed.</source>
        <translation>Die Synchronisierung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Synchronizing with %1...</source>
        <translation>Synchronisiere mit %1...</translation>
    </message>
    <message>
        <source>Looking for the calendars on %1...</source>
        <translation>Suche die Kalender auf %1...</translation>
    </message>
    <message>
        <source>The to-do &quot;%1&quot; was completed on the server but changed here too: this side&apos;s change stands.</source>
        <translation>Die Aufgabe „%1“ wurde auf dem Server erledigt, aber auch hier geändert: Die Änderung hier bleibt.</translation>
    </message>
    <message>
        <source>Publishing meetings...</source>
        <translation>Veröffentliche Besprechungen...</translation>
    </message>
    <message>
        <source>The password could not be kept in the keyring.</source>
        <translation>Das Passwort konnte nicht im Schlüsselbund gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>TemplatesDlg</name>
    <message>
        <source>Meeting Templates</source>
        <translation>Besprechungsvorlagen</translation>
    </message>
    <message>
        <source>&amp;Templates</source>
        <translation>&amp;Vorlagen</translation>
    </message>
    <message>
        <source>Re&amp;name...</source>
        <translation>&amp;Umbenennen …</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Vorlage umbenennen</translation>
    </message>
    <message>
        <source>New &amp;name:</source>
        <translation>Neuer &amp;Name:</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; could not be renamed.</source>
        <translation>Die Vorlage „%1“ konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Delete the template &quot;%1&quot;?</source>
        <translation>Die Vorlage „%1“ löschen?</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; could not be deleted.</source>
        <translation>Die Vorlage „%1“ konnte nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>TodoItemDlg</name>
    <message>
        <source>Todo</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Erledigt</translation>
    </message>
    <message>
        <source>&amp;Todo</source>
        <translation>&amp;Aufgabe</translation>
    </message>
    <message>
        <source>&amp;Priority</source>
        <translation>&amp;Priorität</translation>
    </message>
    <message>
        <source>Discard the changes to this to-do?</source>
        <translation>Die Änderungen an dieser Aufgabe verwerfen?</translation>
    </message>
    <message>
        <source>D&amp;ue</source>
        <translation>&amp;Fällig am</translation>
    </message>
    <message>
        <source>O&amp;wner</source>
        <translation>&amp;Verantwortlich</translation>
    </message>
</context>
<context>
    <name>TodoItemList</name>
    <message>
        <source>Todo</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Verantwortlich</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Low priority</source>
        <translation>Niedrige Priorität</translation>
    </message>
    <message>
        <source>Normal priority</source>
        <translation>Normale Priorität</translation>
    </message>
    <message>
        <source>High priority</source>
        <translation>Hohe Priorität</translation>
    </message>
    <message>
        <source>No priority</source>
        <translation>Keine Priorität</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
</context>
<context>
    <name>TodoListModel</name>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>To-Do</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Verantwortlich</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
</context>
<context>
    <name>TodoListView</name>
    <message>
        <source>&amp;Open only</source>
        <translation>&amp;Nur offene</translation>
    </message>
    <message>
        <source>Hi&amp;gh priority</source>
        <translation>Hohe &amp;Priorität</translation>
    </message>
    <message>
        <source>Fi&amp;lter:</source>
        <translation>Fi&amp;lter:</translation>
    </message>
    <message>
        <source>Text of the to-do or title of the meeting</source>
        <translation>Text der Aufgabe oder Titel der Besprechung</translation>
    </message>
    <message>
        <source>The to-do could not be changed.</source>
        <translation>Die Aufgabe konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>Another program has changed the to-dos of this meeting. The list now shows them as they are.</source>
        <translation>Ein anderes Programm hat die Aufgaben dieser Besprechung geändert. Die Liste zeigt jetzt ihren aktuellen Stand.</translation>
    </message>
    <message>
        <source>Mi&amp;ne</source>
        <translation>&amp;Meine</translation>
    </message>
    <message>
        <source>The to-dos whose owner is your name as set in Preferences</source>
        <translation>Die Aufgaben, für die der in den Einstellungen gesetzte eigene Name verantwortlich ist</translation>
    </message>
    <message>
        <source>O&amp;wner:</source>
        <translation>&amp;Verantwortlich:</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>To-Dos</source>
        <translation>Aufgaben</translation>
    </message>
</context>
<context>
    <name>TodoPage</name>
    <message>
        <source>Delete the selected Meeting Todo?</source>
        <translation>Die ausgewählte Aufgabe löschen?</translation>
    </message>
    <message>
        <source>Meeting Todos</source>
        <translation>Aufgaben der Besprechung</translation>
    </message>
    <message>
        <source>Add Todos for the current meeting</source>
        <translation>Aufgaben für diese Besprechung hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Todo</source>
        <translation>&amp;Aufgabe</translation>
    </message>
    <message>
        <source>the Marked To-Do</source>
        <translation>die markierte Aufgabe</translation>
    </message>
</context>
<context>
    <name>calcmd</name>
    <message>
        <source>The meeting could not be moved.</source>
        <translation>Die Besprechung konnte nicht verschoben werden.</translation>
    </message>
    <message>
        <source>%1 – %2 (%3)</source>
        <comment>a slot&apos;s first and last time and the number of its meetings</comment>
        <translation>%1 – %2 (%3)</translation>
    </message>
    <message>
        <source>Show the &amp;Day</source>
        <translation>&amp;Tag zeigen</translation>
    </message>
</context>
<context>
    <name>calpaint</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>+%n weitere</numerusform>
            <numerusform>+%n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
</context>
<context>
    <name>exporting</name>
    <message>
        <source>Word Documents (*.docx)</source>
        <translation>Word-Dokumente (*.docx)</translation>
    </message>
    <message>
        <source>Meeting Request</source>
        <translation>Besprechungsanfrage</translation>
    </message>
    <message>
        <source>iCalendar Files (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <source>Generate PDF</source>
        <translation>PDF erzeugen</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Export to HTML</source>
        <translation>Als HTML exportieren</translation>
    </message>
    <message>
        <source>HTML Files (*.html)</source>
        <translation>HTML-Dateien (*.html)</translation>
    </message>
    <message>
        <source>The meeting could not be exported.</source>
        <translation>Die Besprechung konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Exported &apos;%1&apos; to %2</source>
        <translation>„%1“ nach %2 exportiert</translation>
    </message>
    <message>
        <source>Export to Word Document</source>
        <translation>Als Word-Dokument exportieren</translation>
    </message>
    <message>
        <source>Export to Spreadsheet</source>
        <translation>Als Tabelle exportieren</translation>
    </message>
    <message>
        <source>Spreadsheets (*.xlsx)</source>
        <translation>Tabellen (*.xlsx)</translation>
    </message>
    <message numerus="yes">
        <source> (%n character(s) printed as a replacement mark: no installed font has them)</source>
        <translation>
            <numerusform> (%n Zeichen als Ersatzzeichen gedruckt: keine installierte Schrift enthält es)</numerusform>
            <numerusform> (%n Zeichen als Ersatzzeichen gedruckt: keine installierte Schrift enthält sie)</numerusform>
        </translation>
    </message>
    <message>
        <source>Export to Markdown</source>
        <translation>Als Markdown exportieren</translation>
    </message>
    <message>
        <source>Markdown Files (*.md)</source>
        <translation>Markdown-Dateien (*.md)</translation>
    </message>
</context>
<context>
    <name>feedback</name>
    <message>
        <source>No program could open the file
%1
Open it from your file manager or with a program of your choice.</source>
        <translation>Kein Programm konnte die Datei
%1
öffnen. Öffnen Sie sie aus Ihrer Dateiverwaltung oder mit einem Programm Ihrer Wahl.</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>It is not a regular file but a folder, a pipe or a device.</source>
        <translation>Sie ist keine gewöhnliche Datei, sondern ein Ordner, eine Pipe oder ein Gerät.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, the most the program reads.</source>
        <translation>Sie ist größer als %1 MB, mehr liest das Programm nicht.</translation>
    </message>
</context>
<context>
    <name>guard</name>
    <message>
        <source>There is not enough memory.</source>
        <translation>Es ist nicht genügend Arbeitsspeicher vorhanden.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>The help could not be opened.</source>
        <translation>Die Hilfe konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>importing</name>
    <message>
        <source>The event could not be imported.</source>
        <translation>Der Termin konnte nicht importiert werden.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n meeting(s)</source>
        <translation>
            <numerusform>%n Besprechung importiert</numerusform>
            <numerusform>%n Besprechungen importiert</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
</context>
<context>
    <name>mailing</name>
    <message numerus="yes">
        <source>Send the invitation to %n attendee(s)?</source>
        <translation>
            <numerusform>Die Einladung an %n Teilnehmer senden?</numerusform>
            <numerusform>Die Einladung an %n Teilnehmer senden?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Send the minutes to %n attendee(s)?</source>
        <translation>
            <numerusform>Das Protokoll an %n Teilnehmer senden?</numerusform>
            <numerusform>Das Protokoll an %n Teilnehmer senden?</numerusform>
        </translation>
    </message>
    <message>
        <source>These attendees have no mail address and are left out:
%1</source>
        <translation>Diese Teilnehmer haben keine E-Mail-Adresse und werden ausgelassen:
%1</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>Invitation: %1</source>
        <translation>Einladung: %1</translation>
    </message>
    <message>
        <source>You are invited to the meeting &quot;%1&quot; on %2.</source>
        <translation>Sie sind zur Besprechung „%1“ am %2 eingeladen.</translation>
    </message>
    <message>
        <source>Venue: %1</source>
        <translation>Ort: %1</translation>
    </message>
    <message>
        <source>The meeting request is attached: open it to add the meeting to your calendar.</source>
        <translation>Die Besprechungsanfrage ist angehängt: Öffnen Sie sie, um die Besprechung in Ihren Kalender zu übernehmen.</translation>
    </message>
    <message>
        <source>Minutes: %1</source>
        <translation>Protokoll: %1</translation>
    </message>
    <message>
        <source>Attached are the minutes of the meeting &quot;%1&quot; held on %2.</source>
        <translation>Anbei das Protokoll der Besprechung „%1“ vom %2.</translation>
    </message>
    <message>
        <source>No mail program can be opened: sending needs the program &quot;%1&quot; (package xdg-utils).</source>
        <translation>Es kann kein E-Mail-Programm geöffnet werden: Zum Senden wird das Programm „%1“ (Paket xdg-utils) benötigt.</translation>
    </message>
    <message>
        <source>The meeting request could not be written.</source>
        <translation>Die Besprechungsanfrage konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The minutes could not be written.</source>
        <translation>Das Protokoll konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The mail program could not be opened.</source>
        <translation>Das E-Mail-Programm konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Opened the mail program with %1</source>
        <translation>E-Mail-Programm mit %1 geöffnet</translation>
    </message>
    <message>
        <source>No attendee of this meeting has a mail address. Open the mail program with the invitation and no recipient?</source>
        <translation>Kein Teilnehmer dieser Besprechung hat eine E-Mail-Adresse. Das E-Mail-Programm mit der Einladung und ohne Empfänger öffnen?</translation>
    </message>
    <message>
        <source>No attendee of this meeting has a mail address. Open the mail program with the minutes and no recipient?</source>
        <translation>Kein Teilnehmer dieser Besprechung hat eine E-Mail-Adresse. Das E-Mail-Programm mit dem Protokoll und ohne Empfänger öffnen?</translation>
    </message>
    <message>
        <source>&amp;Open Without Recipients</source>
        <translation>&amp;Ohne Empfänger öffnen</translation>
    </message>
</context>
<context>
    <name>msg</name>
    <message>
        <source>Quillory</source>
        <translation>Quillory</translation>
    </message>
    <message>
        <source>This meeting no longer exists: its files were removed from the working folder. Nothing was changed.</source>
        <translation>Diese Besprechung gibt es nicht mehr: Ihre Dateien wurden aus dem Arbeitsordner entfernt. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The meeting was deleted, but what was moved aside of its files could not all be removed. No meeting is read from these files; you may remove them yourself:</source>
        <translation>Die Besprechung wurde gelöscht, aber nicht alles, was von ihren Dateien beiseitegelegt wurde, ließ sich entfernen. Aus diesen Dateien wird keine Besprechung gelesen; Sie können sie selbst entfernen:</translation>
    </message>
</context>
<context>
    <name>printing</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The meeting could not be printed.</source>
        <translation>Die Besprechung konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The settings could not be read. The program uses its default settings and keeps changes to them only until it ends.</source>
        <translation>Die Einstellungen konnten nicht gelesen werden. Das Programm verwendet seine Standardeinstellungen und behält Änderungen daran nur, bis es beendet wird.</translation>
    </message>
</context>
<context>
    <name>templating</name>
    <message>
        <source>Save as Template</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>Template &amp;name:</source>
        <translation>&amp;Name der Vorlage:</translation>
    </message>
    <message>
        <source>A template named &quot;%1&quot; exists. Replace it?</source>
        <translation>Eine Vorlage namens „%1“ gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>The template could not be saved.</source>
        <translation>Die Vorlage konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Saved the template &quot;%1&quot;</source>
        <translation>Vorlage „%1“ gespeichert</translation>
    </message>
</context>
</TS>
