# SPDX-License-Identifier: MIT
# Sourced by the static Qt builds (Windows, web): the parts of Qt Gui and
# Widgets the game never uses, off in every Qt it links: no Fusion or style
# sheets, graphics view, editors, combo and spin boxes, standard dialogs,
# dock or tab widgets, markdown, PDF, time zones or MIME database.
qt_unused_widgets=(
    -DFEATURE_graphicsview=OFF -DFEATURE_graphicseffect=OFF -DFEATURE_effects=OFF
    -DFEATURE_textedit=OFF -DFEATURE_lineedit=OFF -DFEATURE_combobox=OFF -DFEATURE_spinbox=OFF
    -DFEATURE_colordialog=OFF -DFEATURE_filedialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_inputdialog=OFF
    -DFEATURE_progressdialog=OFF -DFEATURE_errormessage=OFF -DFEATURE_wizard=OFF
    -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF -DFEATURE_tabwidget=OFF -DFEATURE_tabbar=OFF
    -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_keysequenceedit=OFF
    -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF -DFEATURE_splashscreen=OFF -DFEATURE_toolbox=OFF
    -DFEATURE_commandlinkbutton=OFF -DFEATURE_undocommand=OFF -DFEATURE_systemtrayicon=OFF
    -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF
    -DFEATURE_pdf=OFF -DFEATURE_picture=OFF -DFEATURE_movie=OFF
    -DFEATURE_sessionmanager=OFF -DFEATURE_standarditemmodel=OFF
    -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF -DFEATURE_tuiotouch=OFF
    -DFEATURE_mimetype=OFF -DFEATURE_timezone=OFF
    -DFEATURE_xmlstream=OFF -DFEATURE_filesystemwatcher=OFF -DFEATURE_sharedmemory=OFF
    -DFEATURE_systemsemaphore=OFF -DFEATURE_jalalicalendar=OFF -DFEATURE_hijricalendar=OFF
    -DFEATURE_islamiccivilcalendar=OFF
)
