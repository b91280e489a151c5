/*
 * Keeps plain references and owns none of them, so all four objects must outlive this one.
 */
#include "ui/framework/screen_services.h"

ScreenServices::ScreenServices(AppContext& stores, Interaction& interaction, FileChooser& files,
                               PageNavigator& navigator, QObject* parent)
    : QObject(parent), m_stores(stores), m_interaction(interaction), m_files(files), m_navigator(navigator)
{
}
