# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a meeting request with python3-icalendar, a parser independent of libical, and prints
# what it understood, one "NAME:value" line each; exits 77 when the module is missing.
import sys

try:
    import icalendar
except ImportError:
    sys.exit(77)

with open(sys.argv[1], 'rb') as f:
    cal = icalendar.Calendar.from_ical(f.read())
for component in cal.walk():
    for error in getattr(component, 'errors', []):
        print('ERROR:%s' % (error,))
print('METHOD:%s' % cal['METHOD'])
event = cal.walk('VEVENT')[0]
for name in ('DTSTART', 'DTSTAMP'):
    value = event.decoded(name)
    print('%s UTC:%s' % (name, value.utcoffset() is not None and not value.utcoffset()))
print('START:%s' % event.decoded('DTSTART').isoformat())
print('SUMMARY:%s' % event['SUMMARY'])
people = [('ORGANIZER', event['ORGANIZER'])]
attendees = event.get('ATTENDEE', [])
people += [('ATTENDEE', a) for a in (attendees if isinstance(attendees, list) else [attendees])]
for name, person in people:
    print('%s:%s|%s' % (name, person.params.get('CN'), person))
